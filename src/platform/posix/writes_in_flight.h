// The temporary files this process is writing at this moment, kept where a
// signal handler can read them (fixed buffers: no allocation, no lock), so a
// stop signal never leaves one behind. files.cpp notes each replacement's
// temporary file here; stop_signals.cpp reads the table when a signal comes.
#pragma once

namespace miltea {

// Notes `temporary_path` just before it is made. `finish_first`: a short
// write (a save, the settings, a picture) that a stop signal lets finish
// before the program ends. Returns the ticket for ForgetWriteInFlight, or -1
// when the table is full or the name too long: such a file is left to the
// clean-up at the next start, as after a crash.
int NoteWriteInFlight(const char* temporary_path, bool finish_first);

// The temporary file of `ticket` has taken its target's name or has been
// removed. When a stop signal was waiting for it, the program ends now.
void ForgetWriteInFlight(int ticket);

}  // namespace miltea
