"""The test camera's SOAP endpoint: HTTP, the two kinds of authentication, and hostile replies."""

import base64
import hashlib
import http.server
import socket
import socketserver
import sys
import threading
import time
import urllib.request
from datetime import datetime
from xml.etree import ElementTree

from services import NAMESPACES, Fault, Services, envelope
from state import USER, in_background

REALM, NONCE = "camera", "6f1d0c52"


def md5(*parts):
    return hashlib.md5(":".join(parts).encode()).hexdigest()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    camera = None
    nonces = set()

    def log_message(self, *_):
        pass

    def date_time_string(self, _timestamp=None):
        return super().date_time_string(time.time() + self.camera.clock_offset)

    def do_POST(self):
        request = ElementTree.fromstring(self.rfile.read(int(self.headers["Content-Length"])))
        quirks = self.camera.quirks
        if "hang" in quirks:
            self.camera.say("hanging")
            threading.Event().wait()
        try:
            operation = request.find("s:Body", NAMESPACES)[0]
            is_public = operation.tag.endswith("GetSystemDateAndTime") and "private-clock" not in quirks
            if "endless-refusal" in quirks and not is_public:
                self.flood(401, {"WWW-Authenticate": f'Digest realm="{REALM}", nonce="{NONCE}", qop="auth"'})
            if is_public or self.is_authorised(request):
                self.answer(Services(self.camera, self.path, request).call(operation))
            else:
                self.send(401, "", {"WWW-Authenticate": f'Digest realm="{REALM}", nonce="{NONCE}", qop="auth"'})
        except Fault as fault:
            self.send(400, envelope(fault.body()))

    def answer(self, body):
        quirks = self.camera.quirks
        if "endless-reply" in quirks:
            self.flood(200)
        if "endless-headers" in quirks:
            self.flood(200, in_headers=True)
        if "deep-reply" in quirks:
            body = body.replace("</", "<a>" * 100_000 + "</a>" * 100_000 + "</", 1)
        if "entities" in quirks:
            self.send(200, '<!DOCTYPE s:Envelope [<!ENTITY e "Test">]>' + envelope(body.replace(">Test<", ">&e;<")))
        else:
            self.send(200, '<?xml version="1.0" encoding="UTF-8"?>\n' + envelope(body))

    def flood(self, status, headers=None, in_headers=False):
        """Sends a reply that never ends, in its body or in header line after header line. Says how many megabytes
        the client took before it hung up."""
        self.send_response(status)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        if in_headers:
            self.flush_headers()
        else:
            self.end_headers()
        filler = b"X-Filler: " + b"f" * 100 + b"\r\n" if in_headers else b" "
        chunk = filler * (65536 // len(filler))
        sent = 0
        try:
            while True:
                self.wfile.write(chunk)
                sent += len(chunk)
        finally:
            self.camera.say("overflowed", sent >> 20)

    def send(self, status, text, headers=None):
        self.send_response(status)
        content = text.encode()
        usual = {"Content-Type": "application/soap+xml; charset=utf-8", "Content-Length": len(content)}
        for name, value in (usual | (headers or {})).items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(content)

    def is_authorised(self, request):
        token = request.find(".//wsse:UsernameToken", NAMESPACES)
        if "digest-only" in self.camera.quirks:
            if token is not None:
                raise Fault(code="s:MustUnderstand")
            return "Authorization" in self.headers and self.verdict(self.digest_holds())
        if token is None or not self.verdict(self.token_holds(token)):
            raise Fault("ter:NotAuthorized")
        return True

    def verdict(self, holds):
        if not holds:
            self.camera.say("refused")
        return holds

    def digest_holds(self):
        sent = urllib.request.parse_keqv_list(urllib.request.parse_http_list(self.headers["Authorization"][7:]))
        secret = md5(USER, REALM, self.camera.options.password)
        return sent["response"] == md5(secret, NONCE, sent["nc"], sent["cnonce"], "auth", md5("POST", self.path))

    def token_holds(self, token):
        names = "wsse:Username", "wsse:Password", "wsse:Nonce", "wsu:Created"
        user, digest, nonce, created = (token.findtext(name, "", NAMESPACES) for name in names)
        replayed = "no-replay" in self.camera.quirks and (nonce, created) in self.nonces
        self.nonces.add((nonce, created))
        age = time.time() + self.camera.clock_offset - datetime.fromisoformat(created).timestamp()
        proof = hashlib.sha1(base64.b64decode(nonce) + (created + self.camera.options.password).encode()).digest()
        return user == USER and base64.b64decode(digest) == proof and abs(age) < 60 and not replayed


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 64

    def server_bind(self):
        socketserver.TCPServer.server_bind(self)  # without the look-up of our own name

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def serve_onvif(camera):
    Handler.camera = camera
    Server.address_family = socket.AF_INET6 if ":" in camera.options.host else socket.AF_INET
    camera.onvif_server = Server((camera.options.host, camera.http_port or camera.options.port), Handler)
    camera.http_port = camera.onvif_server.server_address[1]
    in_background(camera.onvif_server.serve_forever)


def switch_onvif(camera, on):
    """Stops the ONVIF service, which then refuses every connection, or starts it again on its port. Requests that
    are under way are answered."""
    if on and camera.onvif_server is None:
        serve_onvif(camera)
    elif not on and camera.onvif_server is not None:
        camera.onvif_server.shutdown()
        camera.onvif_server.server_close()
        camera.onvif_server = None
