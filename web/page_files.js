// Before the game starts: the player's own files (saves and settings) are
// loaded from the browser's IndexedDB into /player, where the game finds
// them and whence each file it writes is kept again (web/player_store.js).
// A key file handed to the page for a replay is laid at /replay.keys.
// Without IndexedDB, or when it cannot be read, /player stays in memory
// (the page says so) and nothing is ever written to the store.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  FS.mkdir('/player');
  if (MilteaPage.keepsFiles) {
    addRunDependency('miltea-player-files');
    MilteaStore.load('/player', function (error) {
      if (error) MilteaPage.storageProblem(error);
      removeRunDependency('miltea-player-files');
    });
  }
  if (Module['milteaReplayKeys']) FS.writeFile('/replay.keys', Module['milteaReplayKeys']);
});

// The game's state (a trace line as JSON), for a check of the page.
Module['milteaState'] = function () {
  if (!runtimeInitialized) return null;
  var line = UTF8ToString(Module['_miltea_state']());
  return line ? JSON.parse(line) : null;
};

// An on-screen button for a game key (GameKey's number) went down or up.
Module['milteaTouch'] = function (key, down) {
  if (runtimeInitialized) Module['_miltea_touch'](key, down ? 1 : 0);
};

// The page's mute button: the game mutes (or unmutes) and keeps the choice.
Module['milteaMute'] = function () {
  if (runtimeInitialized) Module['_miltea_mute']();
};
