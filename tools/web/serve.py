#!/usr/bin/env python3
"""Serves the browser build's page folder on 127.0.0.1 and prints its address.

    tools/web/serve.py FOLDER [PORT]     (PORT 0 or none: a free one)

Files that compress (the page, its scripts, the program and its data) go
out compressed where the browser accepts it: brotli when this Python has it
(Debian's python3-brotli), else gzip; each compressed once and kept while
the file is unchanged. The tunes and the pictures, compressed already, go as
they are.
"""
import functools
import gzip
import http.server
import io
import os
import sys
import threading

try:
    import brotli  # Debian's python3-brotli; the page is served without it too
except ImportError:
    brotli = None

COMPRESSIBLE = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".txt", ".css")


def accepted(header: str) -> list[str]:
    """The codings the browser accepts, as named in Accept-Encoding (q=0 refuses)."""
    codings = []
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        try:
            if float(params.replace(" ", "").removeprefix("q=") or 1) == 0:
                continue
        except ValueError:
            pass
        if name:
            codings.append(name.strip().lower())
    return codings


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # WebAssembly compiles while it downloads only when served as such.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}
    compressed = {}  # (path, mtime, size, coding) -> bytes
    lock = threading.Lock()

    def end_headers(self):
        # A rebuilt page is fetched anew, never taken from the cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def coding_for(self, path: str) -> str:
        if not path.endswith(COMPRESSIBLE):
            return ""
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        if brotli is not None and "br" in codings:
            return "br"
        return "gzip" if "gzip" in codings else ""

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            if not self.path.split("?", 1)[0].endswith("/") or not os.path.isfile(index):
                return super().send_head()
            path = index
        coding = self.coding_for(path) if os.path.isfile(path) else ""
        if not coding:
            return super().send_head()
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size, coding)
        with self.lock:
            body = self.compressed.get(key)
        if body is None:
            with open(path, "rb") as f:
                data = f.read()
            body = brotli.compress(data) if coding == "br" else gzip.compress(data, compresslevel=9, mtime=0)
            with self.lock:
                self.compressed[key] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    handler = functools.partial(PageHandler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"ミルテア is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops; "
              f"compressed with {'brotli or gzip' if brotli else 'gzip'})", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
