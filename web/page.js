// The page around the game: the canvas and its scale, the notes, the sound
// through WebAudio, fullscreen, the mute button, the cover while keys cannot
// reach the game, the loading bar, the timer that wakes the game, the saves
// taken elsewhere and brought back, the files kept for a visit without the
// server, and what the page says when the browser lacks something, all in
// the player's language (web/page_words.js). The game calls in through
// MilteaPage.
'use strict';

var MilteaPage = (function () {
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d');
  var stage = document.getElementById('stage');
  var message = document.getElementById('message');
  var note = document.getElementById('note');
  var storage = document.getElementById('storage');
  // The page's own choices; a browser that keeps no site data (or refuses
  // it to this page) throws here, and the page then simply forgets them.
  function remembered(name) {
    try { return window.localStorage.getItem(name); } catch (e) { return null; }
  }
  function remember(name, value) {
    try { window.localStorage.setItem(name, value); } catch (e) {}
  }
  var fill = document.getElementById('fill');
  var page = {};
  // What the build named each file (tools/web/page_folder.py); a page
  // served from its sources has none.
  var files = window.milteaFiles || {names: {}, sizes: {}, first: []};
  page.fileName = function (name) { return files.names[name] || name; };
  page.sizeOf = function (name) { return files.sizes[name] || 0; };

  // The loading bar: the bytes of the files a visit needs before the game
  // starts, as they arrive.
  var loading = document.getElementById('loading');
  var loadingBar = document.getElementById('loading-bar');
  var loadingText = document.getElementById('loading-text');
  var received = {};
  page.received = function (name, bytes) {
    received[name] = bytes;
    var got = 0, total = 0;
    files.first.forEach(function (file) {
      total += files.sizes[file] || 0;
      got += Math.min(received[file] || 0, files.sizes[file] || 0);
    });
    if (!total || page.frames) return;
    loading.hidden = false;
    loadingBar.max = total;
    loadingBar.value = got;
    tell(loadingText, 'loaded', (got / 1e6).toFixed(2) + ' / ' + (total / 1e6).toFixed(2));
  };

  // The game's timer: a step when the next tick or note is due, none while
  // the page is out of sight (as the animation frames it ran on before),
  // and none once another tab plays.
  var wakeTimer = null, wakeDue = 0, halted = false;
  function wakeGame() {
    wakeTimer = null;
    if (halted || document.hidden) return;
    page.wakes = (page.wakes || 0) + 1;  // for a check of the page
    if (window.Module && Module._miltea_wake) Module._miltea_wake();
  }
  page.wakeIn = function (ms) {
    var due = performance.now() + ms;
    if (wakeTimer !== null) {
      if (due >= wakeDue) return;
      clearTimeout(wakeTimer);
    }
    wakeDue = due;
    wakeTimer = setTimeout(wakeGame, Math.max(0, ms));
  };
  document.addEventListener('visibilitychange', function () { if (!document.hidden) page.wakeIn(0); });

  // The page speaks the game's language. Until the game has said which
  // (MilteaPage.useLanguage, once it has read the settings), the page
  // guesses as the game will choose: ?lang=, else the language the game
  // last chose here, else the browser's.
  function languageOf(code) {
    code = String(code || '').toLowerCase();
    return code.slice(0, 2) === 'ja' ? 'ja' : code.slice(0, 2) === 'en' ? 'en' : null;
  }
  var language = languageOf(new URLSearchParams(location.search).get('lang')) ||
    languageOf(remembered('miltea-language')) ||
    languageOf((navigator.languages && navigator.languages[0]) || navigator.language) || 'en';
  function words(key, filling) {
    var text = MilteaWords[language][key];
    return filling === undefined ? text : text.replace('{0}', filling);
  }
  // Each notice is kept as what it says rather than its text, so that it
  // can be said again in another language.
  var shown = {};  // element id -> {key, filling}
  function tell(element, key, filling) {
    shown[element.id] = {key: key, filling: filling};
    element.textContent = words(key, typeof filling === 'function' ? filling() : filling);
  }
  function speak() {
    document.documentElement.lang = language;
    Array.prototype.forEach.call(document.querySelectorAll('[data-words]'), function (e) {
      e.textContent = words(e.dataset.words);
    });
    Array.prototype.forEach.call(document.querySelectorAll('[data-words-markup]'), function (e) {
      e.innerHTML = words(e.dataset.wordsMarkup);
    });
    Object.keys(shown).forEach(function (id) {
      if (shown[id]) tell(document.getElementById(id), shown[id].key, shown[id].filling);
    });
  }
  page.useLanguage = function (code) {
    language = languageOf(code) || language;
    remember('miltea-language', language);
    speak();
  };
  page.language = function () { return language; };
  page.words = words;

  function say(key, filling, isError) {
    if (key) tell(message, key, filling);
    else shown.message = null;
    message.hidden = !key;
    message.className = isError ? 'error' : '';
  }
  // The script tags' files arrive whole.
  page.received('page_words.js', files.sizes['page_words.js'] || 0);
  page.received('page.js', files.sizes['page.js'] || 0);

  // The picture at the largest whole scale that fits the stage, or as large
  // as the stage allows (so too where even the picture's own size does not
  // fit). Whole scales unless the player chose to fill; until the player
  // has chosen, the stage is filled where a whole scale would leave more
  // than a third of it black (1280x800 would show 512x384).
  var chosen = remembered('miltea-fill');  // 'yes', 'no', or null: not chosen
  function fit() {
    var width = canvas.width, height = canvas.height;
    var room = stage.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    var most = Math.min(room.width * ratio / width, room.height * ratio / height);
    var whole = Math.floor(most);
    var black = whole < 1 ? 0 : 1 - (width * whole * height * whole) / (room.width * ratio * room.height * ratio);
    var filling = chosen === 'yes' || (chosen === null && black > 1 / 3);
    var scale = !filling && most >= 1 ? whole : Math.max(most, 0.25);
    canvas.style.width = (width * scale / ratio) + 'px';
    canvas.style.height = (height * scale / ratio) + 'px';
    if (fill) fill.checked = filling;
  }
  window.addEventListener('resize', fit);
  if (fill) {
    fill.addEventListener('change', function () {
      chosen = fill.checked ? 'yes' : 'no';
      remember('miltea-fill', chosen);
      fit();
      fill.blur();
    });
  }

  // One picture kept for the canvas: copying the game's pixels into it with
  // set() costs a tenth of a millisecond, where a new array made from them
  // costs about four in Chromium.
  var picture = null;
  page.present = function (rgba, width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      fit();
    }
    if (!picture || picture.width !== width || picture.height !== height) picture = new ImageData(width, height);
    picture.data.set(rgba);
    context.putImageData(picture, 0, 0);
    page.frames = (page.frames || 0) + 1;
    if (page.frames === 1) {
      page.firstFrameMs = performance.now();
      page.fetchedBeforeFirstFrame = performance.getEntriesByType('resource').map(function (e) { return e.name; });
      if (message.className !== 'error') say(null);  // "Loading…" over the splash
      loading.hidden = true;
      afterFirstFrame();
    }
  };
  page.showGame = function () {
    page.shown = true;
    say(null);
    fit();
    cover();
  };

  // Keys reach the game only while the page has the focus: a page opened in
  // a frame (or left for another window) has not, until it is clicked. The
  // cover says so over the picture, and a click on it gives the focus.
  var covering = document.getElementById('cover');
  var focused = document.hasFocus();
  function cover() {
    if (covering) covering.hidden = focused || !page.shown || stopped;
  }
  window.addEventListener('blur', function () { focused = false; cover(); });
  window.addEventListener('focus', function () { focused = true; cover(); });
  if (covering) covering.addEventListener('click', function () {
    window.focus();
    focused = true;
    cover();
  });
  // The mute button: the game keeps the choice in its settings, as it keeps
  // the volumes, and says here whether it is muted (MilteaPage.showMuted).
  var mute = document.getElementById('mute');
  if (mute) mute.addEventListener('click', function () {
    if (window.Module && Module.milteaMute) Module.milteaMute();
    mute.blur();
  });
  page.showMuted = function (muted) {
    if (!mute) return;
    mute.dataset.words = muted ? 'unmute' : 'mute';
    mute.setAttribute('aria-pressed', muted ? 'true' : 'false');
    mute.textContent = words(mute.dataset.words);
  };
  page.setNote = function (text) {
    note.textContent = text;
    document.title = text ? 'ミルテア — ' + text : 'ミルテア';
  };
  // The settings file's "scaling" is the desktop window's: its "sharp"
  // (the default) smooths a picture enlarged by whole numbers down to the
  // window, which a canvas does not do. The page keeps to whole scales
  // unless the player ticks "fill the window" here.
  page.useWholeScales = function () { fit(); };
  page.isFullscreen = function () { return !!document.fullscreenElement; };
  page.setFullscreen = function (on) {
    if (on && !document.fullscreenElement && stage.requestFullscreen) {
      stage.requestFullscreen().catch(function () {});
    } else if (!on && document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
    }
  };
  var fullscreen = document.getElementById('fullscreen');
  if (fullscreen) fullscreen.addEventListener('click', function () {
    page.setFullscreen(!document.fullscreenElement);
    fullscreen.blur();
  });
  document.addEventListener('fullscreenchange', fit);

  page.fatal = function (text) {
    // Emscripten's advice to its own developers is no help to a player.
    text = String(text).replace(/\s*Build with -s ASSERTIONS=1 for more info\.?/g, '');
    say('fatal', text, true);
  };
  // A file of the page that does not arrive: miltea.data's loader throws
  // where nothing catches it. Said, rather than "Loading…" for ever.
  window.addEventListener('error', function (event) {
    if (!page.shown) say('fatal', function () {
      return (event.message || words('fileMissing')) + words('wholeFolder');
    }, true);
  });
  // The game plays on, but its saves last only as long as the page: said
  // under the picture for as long as it holds, not only once.
  // (`text`, the reason, may be a function giving it in the page's language.)
  page.storageProblem = function (text) {
    if (!storage.hidden) return;
    tell(storage, 'noStorage', text);
    storage.hidden = false;
  };
  page.gameEnded = function () { say('ended'); };
  // A save the browser has not kept yet (web/player_store.js): said until
  // it is kept, while the page tries again.
  var unkept = document.getElementById('unkept');
  page.savesNotKept = function (reason) {
    tell(unkept, 'notKept', reason);
    unkept.hidden = false;
  };
  page.savesKept = function () { unkept.hidden = true; };

  // One tab at a time plays and keeps the saves: two would each write what
  // they hold over what the other kept. The tab that plays holds the Web
  // Lock "miltea-saves" for as long as it is open; another one says so and
  // offers to take over, which stops the first (it says so too) and loads
  // the saves afresh before the game starts in the new one. Where Web Locks
  // are missing the tabs ask each other over a BroadcastChannel; where that
  // is missing too, every tab plays as before.
  var kSaves = 'miltea-saves';
  var kTakeOver = 'miltea-take-over';
  var channel = null;
  try { channel = window.BroadcastChannel ? new BroadcastChannel(kSaves) : null; } catch (e) {}
  var owner = false, started = false, stopped = false, answered = false;
  var elsewhere = document.getElementById('elsewhere');
  function offerToPlayHere(key, take) {
    say(null);
    cover();
    tell(document.getElementById('elsewhere-text'), key);
    elsewhere.hidden = false;
    var button = document.getElementById('play-here');
    button.onclick = function () {
      button.onclick = null;
      elsewhere.hidden = true;
      button.blur();
      take();
    };
  }
  function play(start) {
    owner = true;
    if (channel) channel.postMessage('taken');
    if (!started) {
      started = true;
      start();
    }
  }
  // Another tab took over: this one writes nothing more and stops.
  function lost() {
    if (!owner || stopped) return;
    owner = false;
    stopped = true;
    if (window.Module && Module.milteaStore) Module.milteaStore.stop();
    halted = true;
    Object.keys(sounds).forEach(page.stopSound);
    offerToPlayHere('stoppedHere', function () {
      // Reloaded, the page takes over at once and reads the saves afresh.
      try { window.sessionStorage.setItem(kTakeOver, '1'); } catch (e) {}
      location.reload();
    });
  }
  if (channel) channel.onmessage = function (event) {
    if (event.data === 'here') answered = true;
    else if (event.data === 'who' && owner) channel.postMessage('here');
    else if (event.data === 'taken' && owner) lost();
  };
  page.claimSaves = function (start) {
    var takeOver = false;
    try {
      takeOver = window.sessionStorage.getItem(kTakeOver) === '1';
      window.sessionStorage.removeItem(kTakeOver);
    } catch (e) {}
    var kOpenElsewhere = 'openElsewhere';
    var locks = navigator.locks && navigator.locks.request ? navigator.locks : null;
    if (locks) {
      var hold = function (lock) {
        if (!lock) return null;
        play(start);
        return new Promise(function () {});  // held for the page's life
      };
      // Rejected when another tab takes the lock; a browser that refuses
      // the lock itself plays as before.
      var ended = function () {
        if (owner) lost();
        else if (!stopped && !started) play(start);
      };
      var steal = function () { locks.request(kSaves, {steal: true}, hold).catch(ended); };
      if (takeOver) return steal();
      locks.request(kSaves, {ifAvailable: true}, function (lock) {
        if (lock) return hold(lock);
        offerToPlayHere(kOpenElsewhere, steal);
        return null;
      }).catch(ended);
    } else if (channel) {
      if (takeOver) return play(start);
      channel.postMessage('who');
      setTimeout(function () {
        if (answered) offerToPlayHere(kOpenElsewhere, function () { play(start); });
        else play(start);
      }, 300);
    } else {
      play(start);
    }
  };

  // Sound: decoded once per player; a tune loops at its own length.
  var audio = null, musicGain = null, effectGain = null;
  var sounds = {};  // id -> {buffer, tune, source, wanted}
  var volumes = {music: 100, effects: 100};
  function audioContext() {
    if (audio) return audio;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    audio = new Context();
    musicGain = audio.createGain();
    effectGain = audio.createGain();
    musicGain.connect(audio.destination);
    effectGain.connect(audio.destination);
    applyVolumes();
    return audio;
  }
  function applyVolumes() {
    if (!audio) return;
    musicGain.gain.value = volumes.music / 100;
    effectGain.gain.value = volumes.effects / 100;
  }
  // Browsers start sound only after the player has done something on the page.
  function wake() {
    var context = audioContext();
    if (context && context.state === 'suspended') context.resume();
  }
  ['keydown', 'pointerdown', 'touchstart'].forEach(function (type) {
    window.addEventListener(type, wake, {capture: true});
  });

  function start(id) {
    var sound = sounds[id];
    if (!sound || !sound.buffer || !sound.wanted) return;
    var context = audioContext();
    var wanted = sound.wanted;
    sound.wanted = null;
    var source = context.createBufferSource();
    source.buffer = sound.buffer;
    var length = wanted.lengthMs / 1000;
    // Time gone by while the sound was still being decoded counts.
    var from = wanted.fromMs / 1000 + (performance.now() - wanted.at) / 1000;
    if (sound.tune) {
      source.loop = true;
      source.loopStart = 0;
      source.loopEnd = Math.min(length, sound.buffer.duration);
      from = from % source.loopEnd;
    } else if (from >= sound.buffer.duration) {
      return;
    }
    source.connect(sound.tune ? musicGain : effectGain);
    source.start(0, from);
    sound.source = source;
  }
  page.loadSound = function (id, bytes, tune) {
    var sound = sounds[id] = {buffer: null, tune: tune, source: null, wanted: null};
    var context = audioContext();
    if (!context) return;
    context.decodeAudioData(bytes, function (buffer) {
      sound.buffer = buffer;
      start(id);
    }, function () {
      console.warn('miltea: a sound could not be decoded by this browser');
    });
  };
  page.playSound = function (id, fromMs, lengthMs) {
    var sound = sounds[id];
    if (!sound) return;
    page.stopSound(id);
    sound.wanted = {fromMs: fromMs, lengthMs: lengthMs, at: performance.now()};
    start(id);
  };
  page.stopSound = function (id) {
    var sound = sounds[id];
    if (!sound) return;
    sound.wanted = null;
    if (sound.source) {
      try { sound.source.stop(); } catch (e) {}
      sound.source.disconnect();
      sound.source = null;
    }
  };
  page.setVolumes = function (music, effects) {
    volumes.music = music;
    volumes.effects = effects;
    applyVolumes();
  };
  // What the player hears now, in percent (for a check of the page).
  page.heardVolumes = function () { return {music: volumes.music, effects: volumes.effects}; };

  // The tunes' renderings, fetched once the first frame is up: the title
  // plays no tune, and the game keeps a tune's time in silence until its
  // rendering is there.
  var renderingsWanted = [], firstFrameShown = false;
  function fetchRenderings() {
    renderingsWanted.splice(0).forEach(function (wanted) {
      var name = wanted.path.replace(/.*\//, '');
      fetch(page.fileName(name)).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        Module.milteaRenderingArrived(wanted.id, wanted.path, new Uint8Array(bytes));
        page.renderingsArrived = (page.renderingsArrived || 0) + 1;
      }).catch(function (e) {
        console.warn('miltea: the tune ' + name + ' could not be fetched: ' + e);
      });
    });
  }
  page.fetchRendering = function (id, path) {
    var name = path.replace(/.*\//, '');
    if (!files.names[name]) return false;
    renderingsWanted.push({id: id, path: path});
    if (firstFrameShown) fetchRenderings();
    return true;
  };

  // After one visit the page's files are kept (web/service_worker.js), so
  // that the game starts and plays with the server gone.
  function keepFiles() {
    if (!files.version || !navigator.serviceWorker || window.milteaReplay) return;
    navigator.serviceWorker.register('service_worker.js').catch(function (e) {
      console.warn('miltea: the page\'s files are not kept for a visit without the server: ' + e);
    });
  }
  function afterFirstFrame() {
    firstFrameShown = true;
    fetchRenderings();
    keepFiles();
  }

  // The saves live in the browser's storage, which a browser may clear to
  // make room unless the page is let keep it: asked once, and the answer said.
  var kept = document.getElementById('kept');
  page.askToKeepStorage = function () {
    if (!navigator.storage || !navigator.storage.persist) {
      tell(kept, 'cannotAskToKeep');
      return;
    }
    navigator.storage.persist().then(function (granted) {
      page.storageKept = granted;
      tell(kept, granted ? 'keptForGood' : 'mayDelete');
    }).catch(function () {
      tell(kept, 'didNotSay');
    });
  };

  // The three save files in one download: a zip of them as they are, each
  // the 239-byte file the desktop game reads.
  var crcTable = null;
  function crc32(bytes) {
    if (!crcTable) {
      crcTable = new Uint32Array(256);
      for (var n = 0; n < 256; n++) {
        var c = n;
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c >>> 0;
      }
    }
    var crc = 0xFFFFFFFF;
    for (var i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
    return (crc ^ 0xFFFFFFFF) >>> 0;
  }
  function zipOf(entries, when) {
    var time = (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1);
    var date = ((when.getFullYear() - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate();
    var parts = [], central = [], offset = 0;
    function header(size, fields) {
      var view = new DataView(new ArrayBuffer(size));
      fields.forEach(function (f) { (f[2] === 4 ? view.setUint32 : view.setUint16).call(view, f[0], f[1], true); });
      return new Uint8Array(view.buffer);
    }
    entries.forEach(function (entry) {
      var name = new TextEncoder().encode(entry.name), crc = crc32(entry.bytes), size = entry.bytes.length;
      var local = header(30, [[0, 0x04034B50, 4], [4, 10, 2], [10, time, 2], [12, date, 2], [14, crc, 4],
                              [18, size, 4], [22, size, 4], [26, name.length, 2]]);
      central.push(header(46, [[0, 0x02014B50, 4], [4, 10, 2], [6, 10, 2], [12, time, 2], [14, date, 2],
                               [16, crc, 4], [20, size, 4], [24, size, 4], [28, name.length, 2], [42, offset, 4]]), name);
      parts.push(local, name, entry.bytes);
      offset += local.length + name.length + size;
    });
    var centralSize = central.reduce(function (n, part) { return n + part.length; }, 0);
    var end = header(22, [[0, 0x06054B50, 4], [8, entries.length, 2], [10, entries.length, 2],
                          [12, centralSize, 4], [16, offset, 4]]);
    return new Blob(parts.concat(central, [end]), {type: 'application/zip'});
  }
  var savesNote = document.getElementById('saves-note');
  function saysOfSaves(key, filling) { tell(savesNote, key, filling); }
  page.exportSaves = function () {
    var saves = window.Module && Module.milteaSaves ? Module.milteaSaves.files() : [];
    if (!saves.length) return saysOfSaves('noSaveYet');
    var link = document.createElement('a');
    link.href = URL.createObjectURL(zipOf(saves, new Date()));
    link.download = 'miltea-saves.zip';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    saysOfSaves('exported', saves.map(function (f) { return f.name; }).join(words('and')));
  };
  // A save file the player brings, into the file chosen: refused unless the
  // game itself would load it; a save already there is replaced only when
  // the player says so. The game reads its saves when it starts, so the
  // page then starts again, once the store has the new file.
  page.importSave = function (bytes, slot) {
    if (stopped) return saysOfSaves('importElsewhere');
    if (!window.Module || !Module.milteaSaves) return saysOfSaves('notStarted');
    var why = Module.milteaSaves.bring(bytes);
    if (why) return saysOfSaves('notASave', why);
    var there = Module.milteaSaves.files().some(function (f) { return f.name === 'wbn' + slot + '.usr'; });
    if (there && !window.confirm(words('replaceSave', slot + 1))) {
      return saysOfSaves('nothingImported');
    }
    why = Module.milteaSaves.bring(bytes, slot);
    if (why) return saysOfSaves('notWritten', why);
    saysOfSaves('imported', slot + 1);
    page.imported = slot;
    var store = Module.milteaStore;
    (function reloadWhenKept() {
      if (!store || !page.keepsFiles || store.allKept()) return location.reload();
      setTimeout(reloadWhenKept, 100);
    })();
  };
  var exportButton = document.getElementById('export-saves');
  if (exportButton) exportButton.addEventListener('click', function () { page.exportSaves(); exportButton.blur(); });
  var importFile = document.getElementById('import-file');
  if (importFile) importFile.addEventListener('change', function () {
    var file = importFile.files[0];
    importFile.blur();
    if (!file) return;
    file.arrayBuffer().then(function (bytes) {
      page.importSave(new Uint8Array(bytes), Number(document.getElementById('import-slot').value));
      importFile.value = '';
    });
  });

  // On a touch screen: arrows, and jump, sword and pause (Z, X and Space)
  // over the picture's corners, each doing exactly what its key does
  // (hidden where there is no touch).
  var touch = document.getElementById('touch');
  if (touch && (navigator.maxTouchPoints > 0 || 'ontouchstart' in window)) {
    touch.hidden = false;
    document.body.classList.add('touch');
    Array.prototype.forEach.call(touch.querySelectorAll('button'), function (button) {
      var key = Number(button.dataset.key);
      function press(down) {
        return function (event) {
          event.preventDefault();
          if (down && event.pointerId !== undefined && button.setPointerCapture) button.setPointerCapture(event.pointerId);
          button.classList.toggle('held', down);
          if (window.Module && Module.milteaTouch) Module.milteaTouch(key, down);
        };
      }
      button.addEventListener('pointerdown', press(true));
      ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (type) {
        button.addEventListener(type, press(false));
      });
      button.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    });
  }

  // A replay for a check: the trace lines, kept for whoever asked.
  page.trace = [];
  page.traceLine = function (line) { page.trace.push(line); };
  page.replayDone = function (ticks, ms) { page.replay = {ticks: ticks, ms: ms}; };
  // What the last ticks cost, each with its frame (for measuring).
  page.tickTimes = [];
  page.tickTime = function (ms) {
    page.tickTimes.push(ms);
    if (page.tickTimes.length > 2000) page.tickTimes.shift();
  };

  // What the game needs of the browser. Without IndexedDB it plays, with
  // saves that last while the page is open (web/player_store.js).
  speak();
  say('loading');
  var lacking = [];
  if (typeof WebAssembly !== 'object') lacking.push('WebAssembly');
  if (!context) lacking.push('canvas');
  if (lacking.length) say('lacks', function () {
    return lacking.map(function (what) { return what === 'canvas' ? words('canvas') : what; }).join(words('and'));
  }, true);
  else if (!(window.AudioContext || window.webkitAudioContext)) say('noAudio');
  page.keepsFiles = !!window.indexedDB;
  if (!page.keepsFiles) page.storageProblem(function () { return words('noIndexedDB'); });
  page.canRun = lacking.length === 0;
  return page;
})();

var Module = {
  arguments: [],
  // The files under the names the build gave them.
  locateFile: function (name) { return MilteaPage.fileName(name); },
  // The game's data as it arrives, for the loading bar.
  setStatus: function (text) {
    var got = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (got) MilteaPage.received('miltea.data', Number(got[1]));
  },
  // The program, compiled while it arrives, counted for the loading bar.
  instantiateWasm: function (imports, done) {
    var counted = fetch(MilteaPage.fileName('miltea.wasm')).then(function (response) {
      if (!response.ok) throw new Error(MilteaPage.words('fileNotLoaded', 'miltea.wasm') + ' (HTTP ' + response.status + ')');
      if (!response.body || !response.body.tee) return response;
      var streams = response.body.tee(), reader = streams[1].getReader(), bytes = 0;
      (function read() {
        reader.read().then(function (part) {
          if (part.done) return;
          bytes += part.value.length;
          MilteaPage.received('miltea.wasm', bytes);
          read();
        }).catch(function () {});
      })();
      return new Response(streams[0], {headers: {'Content-Type': 'application/wasm'}});
    });
    counted.then(function (response) {
      return WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(response, imports)
        : response.arrayBuffer().then(function (b) { return WebAssembly.instantiate(b, imports); });
    }).then(function (result) {
      MilteaPage.received('miltea.wasm', MilteaPage.sizeOf('miltea.wasm'));
      done(result.instance, result.module);
    }).catch(function (e) { MilteaPage.fatal(String(e && e.message || e)); });
    return {};
  },
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  onAbort: function (what) { MilteaPage.fatal(String(what)); },
};
(function () {
  // ?lang=en or ?lang=ja chooses the language; a replay for a check comes
  // from whoever drives the page (window.milteaReplay = {keys, ticks}).
  var query = new URLSearchParams(location.search);
  if (query.get('lang')) Module.arguments.push('--lang', query.get('lang'));
  if (window.milteaReplay) {
    Module.milteaReplayKeys = window.milteaReplay.keys;
    Module.arguments.push('--replay', '/replay.keys', '--ticks', String(window.milteaReplay.ticks || 0),
      '--keep-saves', window.milteaReplay.keepSaves ? '1' : '0',
      '--trace', window.milteaReplay.trace === false ? '0' : '1');
  }
  function start() {
    var script = document.createElement('script');
    script.src = MilteaPage.fileName('miltea.js');
    script.onload = function () { MilteaPage.received('miltea.js', MilteaPage.sizeOf('miltea.js')); };
    script.onerror = function () { MilteaPage.fatal(MilteaPage.words('fileNotLoaded', 'miltea.js')); };
    document.body.appendChild(script);
  }
  // A replay that keeps to folders of its own touches no saves.
  if (MilteaPage.canRun && window.milteaReplay && !window.milteaReplay.keepSaves) start();
  else if (MilteaPage.canRun) MilteaPage.claimSaves(start);
  if (MilteaPage.canRun && !window.milteaReplay) MilteaPage.askToKeepStorage();
})();
