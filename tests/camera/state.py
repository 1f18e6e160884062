"""What the parts of the test camera share."""

import sys
import threading

QUIRKS = {
    "clock-off": "the clock is five hours ahead, and tokens must carry that time",
    "private-clock": "the time is not told without a login, but every reply is dated",
    "no-replay": "a token is only taken once",
    "digest-only": "HTTP Digest, and no understanding of WS-Security",
    "foreign-host": "services and streams are named on another host, services on another port too",
    "link-local-first": "the first address in a probe match is link-local",
    "media2": "the large profiles are only listed by the second media service",
    "starting-up": "there are no profiles yet",
    "other-profiles": "the profiles have other tokens, and the earlier ones are refused",
    "no-events": "there is no event service",
    "no-input-list": "there is no device IO service, which lists the inputs",
    "io-only-in-services": "the device IO service is told of among the services alone, not among the capabilities",
    "long-input-token": "the first input's token has 80 characters",
    "quiet-inputs": "a new subscription hears of an input only once it changes, not of its state at the start",
    "absurd-clock": "the time that it tells is in the year 2147483647, but its tokens are checked by the real one",
    "fixed-clock": "the clock cannot be set: a new time is refused as an invalid argument",
    "short-subscription": "subscriptions last two seconds and cannot be renewed",
    "sdp-only": "parameter sets are in the session description alone",
    "other-size": "the main stream changes to 480x272 at its next key frame",
    "timestamp-jumps": "the time stamps leap an hour every few frames",
    "short-session": "an RTSP session ends after four seconds without a sign of life",
    "silent": "streams send nothing",
    "hang": "the ONVIF service never answers",
    "endless-reply": "its replies never end",
    "endless-headers": "its replies are header line after header line, without end",
    "endless-refusal": "its refusals of a login never end",
    "deep-reply": "its replies are nested a hundred thousand deep",
    "entities": "its replies define and use XML entities",
    "endless-picture": "a stream's first picture never ends, and forty more streams are described",
    "endless-description": "a stream's description claims two gigabytes, and never ends",
    "endless-header": "a stream's description is header line after header line, without end",
    "slow-header": "a stream's description is a header line every tenth of a second, without end",
    "wordy-refusal": "a stream's refusal has a body of 32 kB; without the RTSP server, it is then unavailable",
    "huge-refusal": "a stream's refusal has a body of 8 MB; without the RTSP server, it is then unavailable",
    "huge-description": "a stream is refused until credentials come, and then described in 8 MB",
    "file-uri": "a stream's address names a file",
    "redirect": "a stream's address redirects to another port, whose visitors are reported",
}

USER = "admin"
FRAME_RATE = 25


class Camera:
    def __init__(self, options):
        self.options = options
        self.quirks = set(options.quirk)
        self.sizes = {"main": options.size, "middle": "400x224", "extra": "320x184"}
        self.clock_offset = 5 * 3600 if "clock-off" in self.quirks else 0
        self.http_port = self.rtsp_port = self.impostor_port = self.refuser_port = 0
        self.rtsp_server = self.rtsp_source = self.onvif_server = None
        self.presets = {}
        # What ends the token of each input, in the order of the list.
        self.inputs = list(range(options.inputs))
        if self.inputs and "long-input-token" in self.quirks:
            self.inputs[0] = "x" * 75
        quiet = "quiet-inputs" in self.quirks
        self.events = {} if quiet else {("input", number): False for number in self.inputs}
        self.subscriptions = {}
        self.changed = threading.Condition()

    def say(self, *words):
        with self.changed:
            sys.stdout.write(" ".join(map(str, words)) + "\n")
            sys.stdout.flush()

    def host(self):
        """As it stands in the addresses that the camera names."""
        host = "192.0.2.77" if "foreign-host" in self.quirks else self.options.host
        return f"[{host}]" if ":" in host else host

    def service(self, name):
        return f"http://{self.host()}:{80 if 'foreign-host' in self.quirks else self.http_port}/onvif/{name}"

    def set_event(self, kind, number, active):
        with self.changed:
            self.events[kind, number] = active
            for subscription in self.subscriptions.values():
                subscription.queue.append((kind, number, active, "Changed"))
            self.changed.notify_all()


def in_background(work, *arguments):
    threading.Thread(target=work, args=arguments, daemon=True).start()
