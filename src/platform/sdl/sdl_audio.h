// Sound through SDL_mixer: one mixer channel per sound-effect player, the
// music stream for the tunes. A tune plays from its rendering made at build
// time (Ogg Vorbis), or live through FluidSynth when the player replaced its
// MIDI file or chose a soundfont; only the tune playing is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media_player.h"

namespace miltea {

// Opens the audio device; without one the players keep time silently. A
// `soundfont` (or an entry of SDL_SOUNDFONTS) that is a regular file means
// the player wants the tunes synthesised with it: they all play live then.
// Names that are not regular files are left out, each with one line.
bool OpenAudio(const std::string& soundfont = "");
void CloseAudio();

// Volumes in percent: the tunes, and every sound-effect channel.
void SetMusicVolume(int percent);
void SetEffectVolume(int percent);

// The SDL event type that carries "a sound effect reached its end" to the main loop.
std::uint32_t PlaybackEndedEvent();
// Called by the main loop for each such event.
void DeliverPlaybackEnded(void* player_token, std::int64_t generation);

// Called by the main loop between ticks: effects without sound end by the clock.
void PollSilentPlayers();

// One tick has passed: every playing tune moves on by `ms`, and one that
// reaches its end reports it now, between two ticks, exactly as in the
// simulator. The sound itself loops on without a gap; the game's restart
// finds it already going round.
void AdvanceTunes(int ms);

std::unique_ptr<MediaPlayer> CreateSdlMediaPlayer(const std::string& name);

}  // namespace miltea
