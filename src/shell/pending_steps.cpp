// Steps of the game that are still empty. Each moves to the file of its
// subsystem when it is written; the main loop already calls every one of them
// at its place.
#include "shell/game.h"

namespace miltea {

void Game::IntroStep() {}
void Game::LoadMap() {}
void Game::EnterRoom() {}
void Game::ChangeRoom() {}
void Game::TileAction() {}
void Game::PlayTick() {}
void Game::UpdateCreature() {}
void Game::DrawCreature() {}
void Game::DrawCreatureExtra() {}
void Game::UpdateShot() {}
void Game::HitCreature() {}
void Game::ShowDialogue() {}
void Game::TouchCreature() {}
void Game::CheckStoryEvent() {}
void Game::ShowItemGet() {}
void Game::LoadGame() {}
void Game::OpenSaveMenu() {}
void Game::SaveMenuStep() {}
void Game::GameOver() {}
void Game::PlayEnding() {}

}  // namespace miltea
