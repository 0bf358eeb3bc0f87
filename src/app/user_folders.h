// The player's own folders, as the freedesktop.org conventions name them:
// where the saves, the settings and the screenshots go.
#pragma once

#include <ctime>
#include <string>

namespace miltea {

// $XDG_CONFIG_HOME/miltea (when that is an absolute path), else
// $HOME/.config/miltea; "" when neither is known.
std::string ConfigFolder(const char* xdg_config_home, const char* home);
std::string ConfigFolder();

// $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of user-dirs.dirs (its
// text given), else $HOME/Pictures; "" when none is known.
std::string PicturesFolder(const char* xdg_pictures_dir, const std::string& user_dirs_text, const char* home);
std::string PicturesFolder();

// "miltea-2024-05-01-123005.png" for that local time.
std::string ScreenshotName(const std::tm& local_time);

}  // namespace miltea
