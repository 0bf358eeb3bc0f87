// Under Node the program sees the machine's files below /host and starts in
// the folder Node was started in, so relative paths on its command line mean
// what they say; the data folder beside the program is its /data, where the
// page has its data.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  var path = require('path');
  FS.mkdir('/host');
  FS.mount(NODEFS, { root: '/' }, '/host');
  FS.mkdir('/data');
  FS.mount(NODEFS, { root: path.join(__dirname, 'data') }, '/data');
  FS.chdir('/host' + process.cwd());
});
