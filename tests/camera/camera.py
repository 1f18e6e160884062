#!/usr/bin/python3
"""A standard camera for tests and benchmarks: GStreamer's RTSP server, and a small ONVIF service.

It prints "ready HTTP_PORT RTSP_PORT", then a line for everything that it is asked to do. It takes commands on
its standard input, answers each with "done", and ends when that input does:

    quirk NAME on|off
    password NEW            (of the ONVIF service)
    event motion|tamper|signal|input NUMBER on|off
                            (the number ends the token of the event's source, and may be any text)
    rtsp on|off             (its RTSP server, which keeps its port; the ONVIF service goes on)
    onvif on|off            (its ONVIF service, which keeps its port; the RTSP server goes on)
"""

import argparse
import os
import sys

from discovery import answer_probes
from hostile import serve_hostile_rtsp
from onvif import serve_onvif, switch_onvif
from rtsp import encode_ahead, serve_rtsp, switch_rtsp
from state import QUIRKS, Camera


def read_options():
    quirks = "quirks:\n" + "\n".join(f"  {name:20}{effect}" for name, effect in QUIRKS.items())
    parser = argparse.ArgumentParser(description=__doc__, epilog=quirks, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--host", default="127.0.0.1", help="the address to listen on and to name")
    parser.add_argument("--port", type=int, default=0, help="of the ONVIF service; any free one by default")
    parser.add_argument("--password", default="secret", help="of the user admin")
    parser.add_argument("--codec", choices=["h264", "h265"], default="h264")
    parser.add_argument("--audio", choices=["pcma", "pcmu", "aac", "none"], default="pcma")
    parser.add_argument("--size", default="640x360", help="of the main stream; the extra stream is 320x184")
    parser.add_argument("--frames", type=int, default=25, help="in the loop of pictures, 256 at most")
    parser.add_argument("--channels", type=int, default=1)
    parser.add_argument("--inputs", type=int, default=2, help="digital inputs, named input0 on")
    parser.add_argument("--discovery", metavar="INTERFACE", help="answer WS-Discovery probes there")
    parser.add_argument("--quirk", action="append", choices=QUIRKS, default=[], metavar="NAME")
    return parser.parse_args()


def main():
    camera = Camera(read_options())
    serve_rtsp(camera)
    serve_hostile_rtsp(camera)
    serve_onvif(camera)
    if camera.options.discovery:
        answer_probes(camera)
    camera.say("ready", camera.http_port, camera.rtsp_port)
    for line in sys.stdin:
        match line.split():
            case ["quirk", name, state] if name in QUIRKS:
                (camera.quirks.add if state == "on" else camera.quirks.discard)(name)
                encode_ahead(camera)
            case ["password", password]:
                camera.options.password = password
            case ["event", kind, number, state]:
                camera.set_event(kind, int(number) if number.isdigit() else number, state == "on")
            case ["rtsp", state]:
                switch_rtsp(camera, state == "on")
            case ["onvif", state]:
                switch_onvif(camera, state == "on")
            case _:
                sys.exit(f"Unknown command: {line}")
        camera.say("done")
    os._exit(0)  # streaming threads are not asked


if __name__ == "__main__":
    main()
