// The player's files (saves and settings) in the browser's IndexedDB, one
// file at a time. The game writes into /player in memory; each time a file
// has taken its name there (platform/web/folder_flush.cpp) the files of that
// folder which this tab changed or removed, and only those, go to IndexedDB
// in one transaction. Whatever else the store holds (a save another tab
// made) is never touched.
//
// A write the browser refuses (its quota, a full disk) stays in memory and
// is tried again on the next write, on a timer and when the page is hidden
// or shown; meanwhile the page says under the picture that a save is not
// yet kept. A tab that could not read the store at start, or that another
// tab has taken over from, writes nothing at all: what it holds in memory
// is not what the store holds.
//
// The store is laid out as emscripten's IDBFS lays it out (database
// "/player", object store FILE_DATA, each file under its path as
// {timestamp, mode, contents}), so the saves of earlier pages are found.
var MilteaStore = (function () {
  var kDatabase = '/player';
  var kVersion = 21;
  var kFiles = 'FILE_DATA';
  var kFirstRetryMs = 2000, kLastRetryMs = 30000;
  var kSlowMs = 3000;  // a write not answered by then is said to be waiting

  var store = {};
  var db = null;
  var readable = false;  // the store was read whole at start
  var stopped = false;   // another tab plays now
  var known = {};        // path -> what the store holds there, as last read or written
  var pending = {};      // path -> true: changed in memory, not yet kept
  var writing = false;
  var retryTimer = null, retryMs = kFirstRetryMs;
  var lastProblem = '';

  function tell(method, text) {
    if (typeof MilteaPage !== 'undefined' && MilteaPage[method]) MilteaPage[method](text);
  }

  // What identifies a file's content in memory: a replacement is a new
  // node, a write in place changes its time and often its size.
  function signature(path) {
    try {
      var stat = FS.stat(path);
      if (!FS.isFile(stat.mode)) return null;
      return stat.ino + ':' + stat.mtime.getTime() + ':' + stat.size;
    } catch (e) {
      return null;
    }
  }

  function open(done) {
    if (db) return done(null, db);
    var request;
    try {
      request = indexedDB.open(kDatabase, kVersion);
    } catch (e) {
      return done(String(e));
    }
    request.onupgradeneeded = function () {
      var opened = request.result;
      var files = opened.objectStoreNames.contains(kFiles) ? request.transaction.objectStore(kFiles)
                                                           : opened.createObjectStore(kFiles);
      if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onsuccess = function () {
      db = request.result;
      // A newer page elsewhere wants to change the store's layout.
      db.onversionchange = function () { db.close(); db = null; };
      db.onclose = function () { db = null; };
      done(null, db);
    };
    request.onerror = function (event) {
      event.preventDefault();
      done(String(request.error || 'IndexedDB cannot be opened'));
    };
    request.onblocked = function () { done('IndexedDB is held by another page of this site'); };
  }

  function makeFolders(path) {
    var parts = path.split('/').slice(1, -1), at = '';
    parts.forEach(function (part) {
      at += '/' + part;
      try { FS.mkdir(at); } catch (e) { /* there already */ }
    });
  }

  // Every file the store holds under `folder`, laid in memory; `done` gets
  // null, or what went wrong (and then the page keeps nothing).
  store.load = function (folder, done) {
    var finished = false;
    function finish(error) {
      if (finished) return;
      finished = true;
      readable = !error;
      done(error || null);
    }
    open(function (error) {
      if (error) return finish(error);
      var transaction;
      try {
        transaction = db.transaction([kFiles], 'readonly');
      } catch (e) {
        return finish(String(e));
      }
      transaction.oncomplete = function () { finish(null); };
      transaction.onabort = function () { finish(String(transaction.error || 'the saves could not be read')); };
      transaction.objectStore(kFiles).openCursor().onsuccess = function (event) {
        var cursor = event.target.result;
        if (!cursor) return;
        var path = String(cursor.key), entry = cursor.value;
        // An entry the page cannot lay out is left where it is, untouched.
        try {
          if (path.indexOf(folder + '/') !== 0 || !entry || typeof entry.mode !== 'number') throw 'an odd entry';
          if (FS.isDir(entry.mode)) {
            makeFolders(path + '/');
          } else if (FS.isFile(entry.mode) && entry.contents) {
            makeFolders(path);
            FS.writeFile(path, new Uint8Array(entry.contents));
            var time = entry.timestamp instanceof Date ? entry.timestamp.getTime() : Date.now();
            FS.utime(path, time, time);
            known[path] = signature(path);
          }
        } catch (e) {
          console.warn('miltea: the kept file "' + path + '" is left as it is: ' + e);
        }
        cursor.continue();
      };
    });
  };

  function unkeptCount() { return Object.keys(pending).length; }

  function retryLater() {
    if (retryTimer !== null || stopped) return;
    retryTimer = setTimeout(function () {
      retryTimer = null;
      store.flush();
    }, retryMs);
    retryMs = Math.min(retryMs * 2, kLastRetryMs);
  }

  function failed(reason) {
    writing = false;
    lastProblem = reason;
    err("miltea: a save could not be kept in the browser's storage (it is tried again): " + reason);
    tell('savesNotKept', reason);
    retryLater();
  }

  // The pending files written (or removed) in one transaction.
  store.flush = function () {
    if (writing || stopped || !readable || unkeptCount() === 0) return;
    if (retryTimer !== null) {
      clearTimeout(retryTimer);
      retryTimer = null;
    }
    writing = true;
    open(function (error) {
      if (error) return failed(error);
      var transaction, sent = {};
      try {
        transaction = db.transaction([kFiles], 'readwrite');
        var files = transaction.objectStore(kFiles);
        Object.keys(pending).forEach(function (path) {
          var now = signature(path);
          sent[path] = now;
          if (now === null) {
            files.delete(path);
          } else {
            var stat = FS.stat(path);
            files.put({timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path)}, path);
          }
        });
      } catch (e) {
        db = null;  // closed under the page, say: opened afresh next time
        if (transaction) try { transaction.abort(); } catch (ignored) {}
        return failed(String(e));
      }
      var settled = false;
      var slow = setTimeout(function () {
        if (!settled) tell('savesNotKept', lastProblem || 'the browser has not answered yet');
      }, kSlowMs);
      // A request's error aborts the transaction; what is said is the
      // transaction's own reason, at its abort.
      transaction.onerror = function () {};
      transaction.onabort = function () {
        if (settled) return;
        settled = true;
        clearTimeout(slow);
        failed(String(transaction.error || 'the write was abandoned'));
      };
      transaction.oncomplete = function () {
        if (settled) return;
        settled = true;
        clearTimeout(slow);
        writing = false;
        Object.keys(sent).forEach(function (path) {
          if (sent[path] === null) delete known[path];
          else known[path] = sent[path];
          // Changed again meanwhile: it goes in the next transaction.
          if (signature(path) === sent[path]) delete pending[path];
        });
        retryMs = kFirstRetryMs;
        lastProblem = '';
        if (unkeptCount() === 0) tell('savesKept');
        else store.flush();
      };
    });
  };

  // A file has just taken its name in `folder`: what changed there since
  // the store last heard from this tab is kept.
  store.folderChanged = function (folder) {
    if (stopped || !readable) return;
    var names;
    try {
      names = FS.readdir(folder);
    } catch (e) {
      return;
    }
    var here = {};
    names.forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      var now = signature(path);
      if (now === null) return;  // a folder
      here[path] = true;
      if (known[path] !== now) pending[path] = true;
    });
    // Removed by the game: only what this tab knew of.
    Object.keys(known).forEach(function (path) {
      if (path.slice(0, path.lastIndexOf('/')) === folder && !here[path]) pending[path] = true;
    });
    store.flush();
  };

  // Another tab plays now: nothing more is written from this one.
  store.stop = function () {
    stopped = true;
    if (retryTimer !== null) clearTimeout(retryTimer);
    retryTimer = null;
  };

  // True once every change has reached the store (for a check of the page).
  store.allKept = function () { return !writing && unkeptCount() === 0; };

  // A page about to be hidden (perhaps closed) tries at once.
  document.addEventListener('visibilitychange', function () { store.flush(); });
  return store;
})();
Module['milteaStore'] = MilteaStore;
