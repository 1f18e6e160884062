"""The test camera's streams. Every session starts at the first picture of a loop, and says when it did.

A picture carries its number in the loop as eight black or white squares of 16 pixels, from the top left corner,
lowest bit first.
"""

import functools
import re
import subprocess
import threading
import time

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtsp", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtsp, GstRtspServer

from state import FRAME_RATE, USER, in_background

ENCODERS = {
    "h264": (["libx264", "-x264-params", "aud=1", "-f", "h264"], rb"(?=\x00\x00\x00\x01\x09)"),
    "h265": (
        ["libx265", "-x265-params", "aud=1:open-gop=0:pools=none:log-level=none", "-f", "hevc"],
        rb"(?=\x00\x00\x00\x01\x46)",
    ),
}
SOUND = {"pcma": "alawenc ! rtppcmapay", "pcmu": "mulawenc ! rtppcmupay", "aac": "voaacenc ! rtpmp4gpay pt=97"}


@functools.cache
def pictures(codec, size, count):
    encoder, boundary = ENCODERS[codec]
    number = f"nullsrc=s=128x16:r={FRAME_RATE},geq='16+219*mod(floor(N/pow(2,floor(X/16))),2)':128:128"
    graph = f"testsrc2=s={size}:r={FRAME_RATE}[scene];{number},format=yuv420p[number];[scene][number]overlay"
    command = ["ffmpeg", "-nostdin", "-v", "error", "-filter_complex", graph, "-frames:v", str(count), "-threads", "1"]
    command += ["-g", str(FRAME_RATE), "-preset", "ultrafast", "-tune", "zerolatency", "-c:v", *encoder, "-"]
    return re.split(boundary, subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)[1:]


def loop_for(camera, profile):
    resized = profile == "main" and "other-size" in camera.quirks
    return pictures(camera.options.codec, "480x272" if resized else camera.sizes[profile], camera.options.frames)


def encode_ahead(camera):
    """On a busy machine a client would not wait for it."""
    for profile in ("main", "extra"):
        loop_for(camera, profile)


def feed(camera, source, profile):
    options = camera.options
    start = time.monotonic()
    camera.say("start", profile, start)
    leap = 0
    for number in range(2**62):
        if number % options.frames == 0:
            loop = loop_for(camera, profile)
        if "timestamp-jumps" in camera.quirks and number % 10 == 9:
            leap += 3600 * Gst.SECOND
        time.sleep(max(0, start + number / FRAME_RATE - time.monotonic()))
        buffer = Gst.Buffer.new_wrapped(loop[number % options.frames])
        buffer.pts = number * Gst.SECOND // FRAME_RATE + leap
        # The first picture is needed to describe the session.
        if (number == 0 or "silent" not in camera.quirks) and source.emit("push-buffer", buffer) != Gst.FlowReturn.OK:
            return


def drop_parameter_sets(_pad, probe, codec):
    header = probe.get_buffer().extract_dup(12, 1)[0]
    is_set = header & 0x1F in (7, 8) if codec == "h264" else header >> 1 in (32, 33, 34)
    return Gst.PadProbeReturn.DROP if is_set else Gst.PadProbeReturn.OK


def prepare(_factory, media, camera, profile):
    source = media.get_element().get_by_name("source")

    def send_at_once(_pipeline, _bin, element):  # the feed keeps the pace
        if element.get_factory().get_name() in ("appsink", "multiudpsink"):
            element.connect("notify::sync", lambda sink, _: sink.props.sync and sink.set_property("sync", False))
            element.set_property("sync", False)

    media.get_element().get_parent().connect("deep-element-added", send_at_once)

    def begin(*_):
        source.disconnect(handler)
        in_background(feed, camera, source, profile)

    handler = source.connect("need-data", begin)
    if "sdp-only" in camera.quirks:
        pad = media.get_element().get_by_name("pay0").get_static_pad("src")
        pad.add_probe(Gst.PadProbeType.BUFFER, drop_parameter_sets, camera.options.codec)


def factory_for(camera, profile):
    codec, audio = camera.options.codec, camera.options.audio
    launch = f"appsrc name=source is-live=true format=time caps=video/x-{codec},stream-format=byte-stream,alignment=au"
    launch += f" ! rtp{codec}pay name=pay0 pt=96"
    if audio in SOUND:
        launch += f" audiotestsrc is-live=true samplesperbuffer=160 ! audio/x-raw,rate=8000 ! {SOUND[audio]} name=pay1"
    factory = GstRtspServer.RTSPMediaFactory()
    factory.set_launch(f"( {launch} )")
    factory.set_latency(0)
    role = "viewer, media.factory.access=(boolean)true, media.factory.construct=(boolean)true"
    factory.add_role_from_structure(Gst.Structure.new_from_string(role))
    factory.connect("media-configure", prepare, camera, profile)
    return factory


def watch_client(_server, client, camera):
    def on_session(_client, session):
        if "short-session" in camera.quirks:
            session.set_timeout(4)
            session.set_property("extra-timeout", 0)

    client.connect("new-session", on_session)
    client.connect("teardown-request", lambda *_: camera.say("teardown"))
    client.connect("get-parameter-request", lambda *_: camera.say("keep-alive"))


def serve_rtsp(camera):
    encode_ahead(camera)
    Gst.init([])
    options = camera.options
    auth = GstRtspServer.RTSPAuth()
    auth.set_supported_methods(GstRtsp.RTSPAuthMethod.DIGEST)
    token = GstRtspServer.RTSPToken()
    token.set_string("media.factory.role", "viewer")
    auth.add_digest(USER, options.password, token)

    server = GstRtspServer.RTSPServer(address=options.host, service="0")
    server.set_auth(auth)
    # Its clients are served by the main loop that switches it off: one closed from another thread while its
    # own was reading would leave that thread spinning on a connection without a stream.
    server.get_thread_pool().set_max_threads(0)
    server.connect("client-connected", watch_client, camera)
    for channel in range(options.channels):
        for profile in camera.sizes:
            server.get_mount_points().add_factory(f"/{profile}{channel}", factory_for(camera, profile))
    camera.rtsp_source = server.attach(None)
    camera.rtsp_port = server.get_bound_port()
    server.set_service(str(camera.rtsp_port))  # so that it listens there again once it is restarted
    camera.rtsp_server = server
    GLib.timeout_add(250, lambda: server.get_session_pool().cleanup() >= 0)
    in_background(GLib.MainLoop().run)


def switch_rtsp(camera, on):
    """Stops the RTSP server, which hangs up on every client and listens no more, or starts it again on its port.
    Returns once that is done."""
    server = camera.rtsp_server
    switched = threading.Event()

    def switch():
        if on and camera.rtsp_source is None:
            camera.rtsp_source = server.attach(None)
        elif not on and camera.rtsp_source is not None:
            GLib.source_remove(camera.rtsp_source)
            camera.rtsp_source = None
            server.client_filter(lambda *_: GstRtspServer.RTSPFilterResult.REMOVE)
        switched.set()
        return GLib.SOURCE_REMOVE

    GLib.idle_add(switch)
    switched.wait()
