// Sound through SDL_mixer: one mixer channel per sound-effect player, the
// music stream for the tunes (MIDI through FluidSynth).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media_player.h"

namespace miltea {

// Opens the audio device; without one the players keep time silently. The
// tunes use `soundfont` when it is given and readable.
bool OpenAudio(const std::string& soundfont = "");
void CloseAudio();

// Volumes in percent: the tunes, and every sound-effect channel.
void SetMusicVolume(int percent);
void SetEffectVolume(int percent);

// The SDL event type that carries "a player reached its end" to the main loop.
std::uint32_t PlaybackEndedEvent();
// Called by the main loop for each such event.
void DeliverPlaybackEnded(void* player_token, std::int64_t generation);

// Called by the main loop between ticks: players without sound end by the clock.
void PollSilentPlayers();

std::unique_ptr<MediaPlayer> CreateSdlMediaPlayer(const std::string& name);

}  // namespace miltea
