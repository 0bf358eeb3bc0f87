#include "app/trace.h"

#include <cstdio>

#include "shell/game.h"

namespace miltea {

std::uint64_t FrameHash(const Picture& picture) {
  std::uint64_t h = 14695981039346656037ULL;
  for (Pixel p : picture.Pixels()) {
    for (int i = 0; i < 4; ++i) {
      h ^= (p >> (8 * i)) & 0xFF;
      h *= 1099511628211ULL;
    }
  }
  return h;
}

namespace {

class JsonLine {
 public:
  void Key(const char* name) {
    out_ += first_ ? "" : ",";
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
  }
  void Int(const char* name, std::int64_t v) {
    Key(name);
    out_ += std::to_string(v);
  }
  template <typename Array>
  void Ints(const char* name, const Array& values) {
    Key(name);
    out_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) out_ += ',';
      out_ += std::to_string(values[i]);
    }
    out_ += ']';
  }
  void String(const std::string& s) {
    out_ += '"';
    for (char c : s) {
      if (c == '"' || c == '\\') out_ += '\\';
      out_ += c;
    }
    out_ += '"';
  }
  void Open(char c) {
    out_ += c;
    first_ = true;
  }
  void Close(char c) {
    out_ += c;
    first_ = false;
  }
  void Comma() { out_ += ','; }
  std::string& str() { return out_; }

 private:
  std::string out_;
  bool first_ = true;
};

}  // namespace

std::string TraceLine(const Game& g, std::int64_t tick, const std::vector<std::string>& sound) {
  JsonLine j;
  j.Open('{');
  j.Int("tick", tick);
  const std::pair<const char*, std::int32_t> scalars[] = {
      {"GameMode", g.GameMode},     {"RoomX", g.RoomX},         {"RoomY", g.RoomY},
      {"HeroX", g.HeroX},           {"HeroY", g.HeroY},         {"Facing", g.Facing},
      {"WalkFrame", g.WalkFrame},   {"JumpState", g.JumpState}, {"SwordNo", g.SwordNo},
      {"SwordSwing", g.SwordSwing}, {"NextShot", g.NextShot},   {"HeroHP", g.HeroHP},
      {"HurtTimer", g.HurtTimer},   {"StoryStage", g.StoryStage}, {"MusicNo", g.MusicNo},
      {"MusicSwitched", g.MusicSwitched}, {"SaveSlot", g.SaveSlot}, {"PauseLatch", g.PauseLatch},
      {"MsgNo", g.MsgNo},           {"Step", g.Step},           {"Cursor", g.Cursor},
      {"ScratchA", g.ScratchA},     {"ScratchB", g.ScratchB},   {"TileCol", g.TileCol},
      {"TileRow", g.TileRow},       {"Cur", g.Cur},
  };
  for (auto [name, value] : scalars) j.Int(name, value);
  j.Ints("Items", g.Items);
  j.Ints("SaveExists", g.SaveExists);
  j.Ints("SpecialState", g.SpecialState);

  j.Key("Creatures");
  j.Open('[');
  for (std::size_t i = 0; i < g.Creatures.size(); ++i) {
    const CreatureSlot& c = g.Creatures[i];
    if (i) j.Comma();
    j.Open('{');
    const std::pair<const char*, std::int32_t> columns[] = {
        {"Kind", c.Kind},         {"X", c.X},         {"Y", c.Y},         {"Dir", c.Dir},
        {"Frame", c.Frame},       {"Phase", c.Phase}, {"HP", c.HP},       {"ShotKind", c.ShotKind},
        {"ShotLife", c.ShotLife}, {"Spare", c.Spare}, {"ShotX", c.ShotX}, {"ShotY", c.ShotY},
        {"ShotDX", c.ShotDX},     {"ShotDY", c.ShotDY},
    };
    for (auto [name, value] : columns) j.Int(name, value);
    j.Close('}');
  }
  j.Close(']');

  j.Key("HeroShots");
  j.Open('[');
  for (std::size_t i = 0; i < g.HeroShots.size(); ++i) {
    const HeroShot& s = g.HeroShots[i];
    if (i) j.Comma();
    j.Open('{');
    j.Int("X", s.X);
    j.Int("Y", s.Y);
    j.Int("Age", s.Age);
    j.Int("Dir", s.Dir);
    j.Close('}');
  }
  j.Close(']');

  j.Key("Sound");
  j.Open('[');
  for (std::size_t i = 0; i < sound.size(); ++i) {
    if (i) j.Comma();
    j.String(sound[i]);
  }
  j.Close(']');

  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(FrameHash(g.Form1.Image1.picture)));
  j.Key("Frame");
  j.String(hash);
  j.Close('}');
  return std::move(j.str());
}

}  // namespace miltea
