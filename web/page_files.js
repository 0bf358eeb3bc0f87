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

// The saves taken elsewhere and brought back (web/page.js): the three save
// files as they are, and a file the player brings, laid at /import/save for
// the game to check and write as its own (app/page_saves.cpp).
Module['milteaSaves'] = {
  // [{name, bytes}] of the save files there are.
  files: function () {
    if (!runtimeInitialized) return [];
    var folder = UTF8ToString(Module['_miltea_saves_folder']());
    var files = [];
    ['wbn0.usr', 'wbn1.usr', 'wbn2.usr'].forEach(function (name) {
      try {
        files.push({name: name, bytes: FS.readFile(folder + '/' + name)});
      } catch (e) { /* no such save */ }
    });
    return files;
  },
  // "" when `bytes` would load as a save (and, with a slot 0..2, once it
  // has been written there), else why not.
  bring: function (bytes, slot) {
    if (!runtimeInitialized) return 'the game has not started yet';
    try { FS.mkdir('/import'); } catch (e) { /* there already */ }
    FS.writeFile('/import/save', bytes);
    var answer = UTF8ToString(slot === undefined ? Module['_miltea_check_save']() : Module['_miltea_import_save'](slot));
    FS.unlink('/import/save');
    return answer;
  },
};

// A tune's rendering the page fetched after the first frame, laid where the
// game looks for it.
Module['milteaRenderingArrived'] = function (id, path, bytes) {
  if (!runtimeInitialized) return;
  FS.writeFile(path, bytes);
  Module['_miltea_rendering_arrived'](id);
};
