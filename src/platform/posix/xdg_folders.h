// The freedesktop.org conventions for a user's folders, over given values of
// the environment (nullptr for an unset variable). A value that is not an
// absolute path is ignored, as the XDG Base Directory rules say, and so is a
// relative HOME: a folder taken from the working folder would move with it.
#pragma once

#include <string>

namespace miltea {

// $XDG_DATA_HOME/miltea, else $HOME/.local/share/miltea; "" when neither.
std::string XdgSaveFolder(const char* xdg_data_home, const char* home);

// $XDG_CONFIG_HOME/miltea, else $HOME/.config/miltea; "" when neither.
std::string XdgConfigFolder(const char* xdg_config_home, const char* home);

// The folder holding user-dirs.dirs: $XDG_CONFIG_HOME, else $HOME/.config.
std::string XdgConfigHome(const char* xdg_config_home, const char* home);

// $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of user-dirs.dirs (its
// text given), else $HOME/Pictures; "" when none is known.
std::string XdgPicturesFolder(const char* xdg_pictures_dir, const std::string& user_dirs_text, const char* home);

// Why the folder that `xdg_name` (such as "XDG_CONFIG_HOME", nullptr for
// one without a variable of its own) or else $HOME names is not known, given
// the two values: "$HOME is not set", "$HOME is \"rel\", not an absolute
// path (and $XDG_CONFIG_HOME is not set)"; "" when one of them is usable.
std::string XdgNoFolderWhy(const char* xdg_name, const char* xdg_value, const char* home);

}  // namespace miltea
