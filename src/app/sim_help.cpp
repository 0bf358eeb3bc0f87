/*
 * Builds the manual that miltea-sim prints: one fixed string, with nothing filled in at run time.
 * The option parser in sim.cpp sends it to stdout and exits 0 as soon as it meets --help or -h, so
 * the arguments after that one are not looked at and --ticks is not needed. Arguments before it
 * have already been checked, so a bad one there ends the run with status 2 and no help.
 */
#include "app/sim_help.h"

namespace miltea {

// The text is kept in step with the code by hand: a new option in ParseOptions, another assist
// name, a changed default or a new trace field needs its lines edited here too, and the compiler
// will not notice if they are missing. The seed shows how the sources rank in main: with "seed 5"
// in the key file and --seed 9 the run uses 9, without the option 5, and with neither 1.
std::string SimHelp() {
  // A raw string, so quotes and line breaks go out as typed. The text begins right after the
  // opening parenthesis because a line break there would print as an empty first line, and a
  // closing parenthesis directly followed by a double quote would end the string early. The two
  // frame options add up: --ticks 10 --frame-every 4 --frame-at 5 writes 000004.png, 000005.png
  // and 000008.png.
  return R"(Usage: miltea-sim --ticks N [OPTION]...
Runs ミルテア without a window or sound, one 100 ms main-timer tick after
another with no waiting. Tick 1 is the first timer tick (the boot step after
the splash).

Options:
  --ticks N          run N ticks, then exit 0 (required)
  --data DIR         read the data files from DIR (default: the working
                     folder); the save files are kept there too, unless
                     --saves names another folder, and nowhere else
  --saves DIR        keep the save files in DIR (it must be writable)
  --keys FILE        the keys held, from a key file (below)
  --seed N           the random generator's seed (over the file's seed line;
                     default 1)
  --trace FILE       one JSON object per tick (below); - for stdout, or a
                     pipe or device named (written as it goes); a link is
                     refused
  --frames DIR       write the screen as DIR/NNNNNN.png after every tick, or
                     only as --frame-every K and --frame-at T1,T2,... say
  --lang ja|en       the game's language: its words and its message file
                     (kaiwa.ptx or kaiwa_en.ptx); Japanese without it,
                     whatever the locale
  --assist NAME      play with an assist switched on (again for another):
                     forgiving_doorways (Up on a doorway or ladder the hero
                     half overlaps takes him onto it), pickup_notices (a line
                     for each key, the bell, the herb and bread picked up),
                     boss_health (a bar of the boss's hit points in the
                     status strip); with those the key file names. Without
                     any, the original game
  --help             show this help and exit

Key file: lines "TICK KEYS": from that tick on those keys are held. KEYS is
"-" for none or names joined by "+": LEFT RIGHT UP DOWN Z X SPACE, and J0..J9
for the joystick's inputs (J0 up, J1 down, J2 left, J3 right, J4..J9 buttons
1..6). Ticks increase, from 1 to 2147483647. "seed N" and "assist NAME" (one
line per assist) may come before the first tick line; "#" starts a comment. miltea --record FILE writes such a file from a session in
the window.

Trace: one line per tick, the state after the tick ran:
  tick           the tick's number, from 1
  GameMode       0 boot, 1 intro/title/file menu, 2 play, 3 message shown,
                 4 save menu, 8 paused, 10 game over, 12 ending
  RoomX, RoomY   the room on the 7x13 world grid
  HeroX, HeroY   the hero's top-left corner in the play area, in pixels
  Facing         0 right, 1 left
  WalkFrame      the walking picture, 0 or 1
  JumpState      0 on the ground, 1 falling (or just landed), 2..6 the
                 phases of a jump, 10 landing
  SwordNo        the sword carried: 0 none, 1 earth, 2 fire, 3 light
  SwordSwing     ticks left in the swing of the sword
  NextShot       the next slot of HeroShots to use
  HeroHP         hit points, 0..16
  HurtTimer      ticks the hero stays unhurtable after a hit
  StoryStage     the story's progress, 0..17
  MusicNo        the room's field tune: 0, 1 or 2
  MusicSwitched  1 while a boss tune has replaced the field tune
  SaveSlot       the save file in use, 0..2 (4: none)
  PauseLatch     the pause key's latch: a new press is needed to pause again
  MsgNo          the message (or page) being shown
  Step, Cursor, ScratchA, ScratchB, TileCol, TileRow, Cur
                 the game's shared counters; what each holds depends on the
                 mode (the intro's step, a menu's cursor, the creature slot
                 being handled, the hero's tile...)
  Items          key slots 0..4 (1 = a key held) and the carried item
                 (1 bell, 2 herb)
  SaveExists     for each save file, 1 when the title screen found it usable
  SpecialState   the state of each door and item of the world, in map order
                 (0 = opened or taken)
  Creatures      the 11 creature slots of the room: Kind, X, Y, Dir, Frame,
                 Phase, HP, and the slot's projectile ShotKind, ShotLife,
                 Spare, ShotX, ShotY, ShotDX, ShotDY
  HeroShots      the hero's 17 shots: X, Y, Age, Dir (0 = a free slot)
  Sound          the media players' commands in the tick ("oto2 Play"...)
  Frame          a 64-bit XXH3 hash of the 512x384 screen, in hex

Exit status: 0 after N ticks; 1 for a missing or damaged data file; 2 for a
bad option or key file.
)";
}

}  // namespace miltea
