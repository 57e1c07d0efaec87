// The program's standard streams in the page, for Emscripten to link in
// place of its file system, which would be most of the module's script:
// standard output goes, byte for byte, to the page's stdout callback;
// standard error to the browser's console, a write at a time. The page's
// program reads nothing.
mergeInto(LibraryManager.library, {
  fd_write: function (fd, iov, iovcnt, pnum) {
    var written = 0;
    var text = "";
    for (var i = 0; i < iovcnt; i++) {
      var start = HEAPU32[(iov + i * 8) >> 2];
      var length = HEAPU32[(iov + i * 8 + 4) >> 2];
      for (var j = 0; j < length; j++) {
        if (fd === 1) {
          Module["stdout"](HEAPU8[start + j]);
        } else {
          text += String.fromCharCode(HEAPU8[start + j]);
        }
      }
      written += length;
    }
    if (text !== "") {
      err(text);
    }
    HEAPU32[pnum >> 2] = written;
    return 0;
  }
});
