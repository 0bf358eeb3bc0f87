// Program start: the main window loads the world, the messages and the sounds;
// the hidden form prepares the pictures everything is drawn from and into.
#include "pictures/save_sign.h"
#include "pictures/sheets.h"
#include "gfx/colors.h"
#include "shell/game.h"

namespace miltea {

void Game::Form1Create() {
  SpecialState.fill(0);
  SpecialTiles.fill(SpecialTile{});
  Rng.Seed(platform_.ClockSeed());
  Cur = 0;
  MusicSwitched = 0;
  TileLayer.Clear();
  GameMode = gmBoot;

  Form1.Image1 = Canvas(MakeSplashPicture(), &platform_.Text());

  LoadMap();
  ReadMessages();

  struct Opening {
    MediaPlayer* player;
    const char* file;
  };
  const Opening openings[] = {
      {Form1.oto1.get(), "oto1.wav"},    {Form1.oto2.get(), "oto2.wav"},
      {Form1.oto3.get(), "oto3.wav"},    {Form1.oto4.get(), "oto4.wav"},
      {Form1.oto5.get(), "oto5.wav"},    {Form1.oto6.get(), "oto6.wav"},
      {Form1.bgm1.get(), "music_a.mid"}, {Form1.bgm2.get(), "music_b.mid"},
      {Form1.bgm3.get(), "music_c.mid"}, {Form1.bgm4.get(), "music_d.mid"},
  };
  for (const Opening& o : openings) {
    o.player->FileName = DataFile(o.file);
    try {
      o.player->Open();
    } catch (const MediaError& e) {
      // A sound that cannot be opened stops the start (see doc/FIDELITY.md).
      throw StartupError(std::string("\"") + o.file + "\" cannot be opened: " + e.what());
    }
  }
}

void Game::Form2Create() {
  const TextRenderer* text = &platform_.Text();
  Form2.Image1 = Canvas(Picture(512, 384), text);
  Form2.Image2 = Canvas(Picture(512, 384), text);
  Form2.Image3 = Canvas(MakeCharacterSheet(), text);
  if (words().save_sign[0] != nullptr) LetterSaveSign(Form2.Image3.picture, words().save_sign);
  Form2.Image4 = Canvas(MakeTileSheet(), text);
  // Every fill on the tile sheet paints the message panel's olive, and the
  // panel's texts use the face the language writes best in (the fixed-width
  // Gothic for Japanese).
  Form2.Image4.PenColor = clOlive;
  Form2.Image4.BrushColor = clOlive;
  Form2.Image4.font = Font{words().panel_face, 14, clBlack};
}

}  // namespace miltea
