"""The test camera's ONVIF operations. Requests are read by their exact namespaces, as a strict camera does.

The event service is as strict as a real one: every request to it must carry a WS-Addressing MessageID, and a
subscription ends at its termination time unless it is renewed; pulling does not extend it."""

import calendar
import itertools
import re
import time
import types

from state import FRAME_RATE

NAMESPACES = {
    "s": "http://www.w3.org/2003/05/soap-envelope",
    "tt": "http://www.onvif.org/ver10/schema",
    "tds": "http://www.onvif.org/ver10/device/wsdl",
    "trt": "http://www.onvif.org/ver10/media/wsdl",
    "tr2": "http://www.onvif.org/ver20/media/wsdl",
    "tptz": "http://www.onvif.org/ver20/ptz/wsdl",
    "timg": "http://www.onvif.org/ver20/imaging/wsdl",
    "tev": "http://www.onvif.org/ver10/events/wsdl",
    "tmd": "http://www.onvif.org/ver10/deviceIO/wsdl",
    "ter": "http://www.onvif.org/ver10/error",
    "tns1": "http://www.onvif.org/ver10/topics",
    "wsnt": "http://docs.oasis-open.org/wsn/b-2",
    "wsa": "http://www.w3.org/2005/08/addressing",
    "wsse": "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd",
    "wsu": "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd",
    "own": "urn:test-camera",
}
PREFIXES = {uri: prefix for prefix, uri in NAMESPACES.items()}
PATHS = {
    "tds": "device_service",
    "trt": "media",
    "tr2": "media2",
    "tptz": "ptz",
    "timg": "imaging",
    "tev": "events",
    "tmd": "deviceio",
}
TOPICS = {
    "motion": ("RuleEngine/CellMotionDetector/Motion", "VideoSourceConfigurationToken", "view", "IsMotion"),
    "tamper": ("VideoSource/GlobalSceneChange/ImagingService", "Source", "source", "State"),
    "signal": ("VideoSource/SignalLoss", "Source", "source", "State"),
    "input": ("Device/Trigger/DigitalInput", "InputToken", "input", "LogicalState"),
}
serial_numbers = itertools.count(1)


def tag(name, *content, **attributes):
    written = "".join(f' {key}="{value}"' for key, value in attributes.items())
    return f"<{name}{written}>{''.join(map(str, content))}</{name}>"


def fields(prefix, **values):
    return "".join(tag(f"{prefix}:{name}", value) for name, value in values.items())


def declarations(namespaces):
    return {f"xmlns:{prefix}": uri for prefix, uri in namespaces.items()}


def envelope(body):
    return tag("s:Envelope", tag("s:Body", body), **declarations(NAMESPACES))


class Fault(Exception):
    def __init__(self, subcode=None, code="s:Sender"):
        self.code = tag("s:Value", code) + (tag("s:Subcode", tag("s:Value", subcode)) if subcode else "")

    def body(self):
        return tag("s:Fault", tag("s:Code", self.code), tag("s:Reason", tag("s:Text", "Refused", **{"xml:lang": "en"})))


class Services:
    """Answers one request. An operation is the method named after its prefix and its name."""

    def __init__(self, camera, path, request):
        self.camera, self.path, self.request = camera, path, request
        self.operation = None

    def call(self, operation):
        self.operation = operation
        uri, name = operation.tag[1:].split("}")
        prefix = PREFIXES.get(uri)
        method = getattr(self, f"{prefix}_{name}", None)
        if not method or self.path.split("?")[0] != f"/onvif/{PATHS.get(prefix, 'events')}":
            raise Fault("ter:ActionNotSupported")
        if prefix in ("tev", "wsnt") and not self.request.findtext("s:Header/wsa:MessageID", "", NAMESPACES).strip():
            self.camera.say("unaddressed", name)
            raise Fault("wsa:MessageAddressingHeaderRequired")
        return tag(f"{prefix}:{name}Response", method() or "")

    def find(self, path):
        element = self.operation.find(path, NAMESPACES)
        if element is None:
            raise Fault("ter:InvalidArgs")
        return element

    def text(self, path):
        return self.find(path).text

    # Device

    def now(self):
        return time.time() + self.camera.clock_offset

    def tds_GetSystemDateAndTime(self):
        year, month, day, hour, minute, second = time.gmtime(self.now())[:6]
        if "absurd-clock" in self.camera.quirks:
            year = 2**31 - 1
        date = fields("tt", Year=year, Month=month, Day=day)
        utc = fields("tt", Time=fields("tt", Hour=hour, Minute=minute, Second=second), Date=date)
        settings = fields("tt", DateTimeType="Manual", DaylightSavings="false", TimeZone=tag("tt:TZ", "UTC0"))
        return tag("tds:SystemDateAndTime", settings, tag("tt:UTCDateTime", utc))

    def tds_SetSystemDateAndTime(self):
        if "fixed-clock" in self.camera.quirks:
            raise Fault("ter:InvalidArgVal")
        names = ["Date/tt:Year", "Date/tt:Month", "Date/tt:Day", "Time/tt:Hour", "Time/tt:Minute", "Time/tt:Second"]
        seconds = calendar.timegm([int(self.text(f"tds:UTCDateTime/tt:{name}")) for name in names])
        self.camera.clock_offset = seconds - time.time()
        self.camera.say("time", self.text("tds:DateTimeType"), self.text("tds:DaylightSavings"), seconds)

    def tds_GetDeviceInformation(self):
        make = fields("tds", Manufacturer="Test", Model="Camera")
        return make + fields("tds", FirmwareVersion="1.0", SerialNumber="TC0001", HardwareId=1)

    def tds_GetCapabilities(self):
        def service(name, prefix, details=""):
            return tag(f"tt:{name}", tag("tt:XAddr", self.camera.service(PATHS[prefix])), details)

        quirks = self.camera.quirks
        events = service("Events", "tev", fields("tt", WSPullPointSupport="true"))
        inputs = self.camera.options.inputs
        io = service("DeviceIO", "tmd")
        return tag(
            "tds:Capabilities",
            service("Device", "tds", tag("tt:IO", fields("tt", InputConnectors=inputs, RelayOutputs=1))),
            "" if "no-events" in quirks else events,
            service("Imaging", "timg"),
            service("Media", "trt", tag("tt:StreamingCapabilities", fields("tt", RTP_RTSP_TCP="true"))),
            service("PTZ", "tptz"),
            "" if quirks & {"no-input-list", "io-only-in-services"} else tag("tt:Extension", io),
        )

    def tds_GetServices(self):
        quirks = self.camera.quirks
        if not quirks & {"media2", "io-only-in-services"}:
            raise Fault("ter:ActionNotSupported")
        return "".join(
            tag("tds:Service", fields("tds", Namespace=NAMESPACES[prefix], XAddr=self.camera.service(path)))
            for prefix, path in PATHS.items()
            if prefix != "tr2" or "media2" in quirks
        )

    def tds_GetNetworkInterfaces(self):
        info = tag("tt:Info", fields("tt", Name="eth0", HwAddress="02-00-00-00-00-01"))
        return tag("tds:NetworkInterfaces", tag("tt:Enabled", "true"), info, token="eth0")

    def tds_SystemReboot(self):
        self.camera.say("reboot")
        return tag("tds:Message", "Rebooting")

    # Device IO

    def tmd_GetDigitalInputs(self):
        if "no-input-list" in self.camera.quirks:
            raise Fault("ter:ActionNotSupported")
        idle = tag("tt:IdleState", "closed")
        return "".join(tag("tmd:DigitalInputs", idle, token=f"input{name}") for name in self.camera.inputs)

    # Media

    def configurations(self, profile, channel, names):
        width, height = self.camera.sizes.get(profile, "4000x3000").split("x")
        encoder = fields(
            "tt",
            Encoding="JPEG" if profile == "still" else self.camera.options.codec.upper(),
            Resolution=fields("tt", Width=width, Height=height),
            RateControl=fields("tt", FrameRateLimit=FRAME_RATE, EncodingInterval=1, BitrateLimit=2048),
        )
        contents = [tag("tt:SourceToken", f"source{channel}"), encoder, tag("tt:NodeToken", "head")]
        tokens = [f"view{channel}", f"encoder-{profile}{channel}", "ptz"]
        return "".join(tag(name, content, token=token) for name, content, token in zip(names, contents, tokens))

    def profiles(self):
        if "starting-up" in self.camera.quirks:
            return []
        return itertools.product(["middle", "main", "extra", "still"], range(self.camera.options.channels))

    def profile_token(self, profile, channel):
        return f"{'new-' if 'other-profiles' in self.camera.quirks else ''}{profile}{channel}"

    def profile_named(self, token):
        """The profile and channel of a token that the camera lists."""
        for profile, channel in self.profiles():
            if token == self.profile_token(profile, channel):
                return profile, channel
        raise Fault("ter:InvalidArgVal")

    def first_version_profile(self, element, profile, channel):
        names = ["tt:VideoSourceConfiguration", "tt:VideoEncoderConfiguration", "tt:PTZConfiguration"]
        content = tag("tt:Name", profile) + self.configurations(profile, channel, names)
        return tag(element, content, token=self.profile_token(profile, channel))

    def trt_GetProfiles(self):
        listed = [p for p in self.profiles() if "media2" not in self.camera.quirks or p[0] == "extra"]
        return "".join(self.first_version_profile("trt:Profiles", *profile) for profile in listed)

    def trt_GetProfile(self):
        return self.first_version_profile("trt:Profile", *self.profile_named(self.text("trt:ProfileToken")))

    def tr2_GetProfiles(self):
        names = ["tr2:VideoSource", "tr2:VideoEncoder", "tr2:PTZ"] if self.text("tr2:Type") == "All" else []
        return "".join(
            tag(
                "tr2:Profiles",
                tag("tr2:Configurations", self.configurations(name, n, names)),
                token=self.profile_token(name, n),
            )
            for name, n in self.profiles()
        )

    def stream_address(self, token):
        profile, channel = self.profile_named(token)
        if "file-uri" in self.camera.quirks:
            return "file:///etc/passwd"
        port = self.camera.impostor_port or self.camera.rtsp_port
        if self.camera.quirks & {"wordy-refusal", "huge-refusal", "huge-description"}:
            port = self.camera.refuser_port
        return f"rtsp://{self.camera.host()}:{port}/{profile}{channel}"

    def trt_GetStreamUri(self):
        self.find("trt:StreamSetup/tt:Transport/tt:Protocol")
        return tag("trt:MediaUri", tag("tt:Uri", self.stream_address(self.text("trt:ProfileToken"))))

    def tr2_GetStreamUri(self):
        return tag("tr2:Uri", self.stream_address(self.text("tr2:ProfileToken")))

    # PTZ and focus

    def tptz_ContinuousMove(self):
        (vector,) = self.find("tptz:Velocity")
        kind = {f"{{{NAMESPACES['tt']}}}PanTilt": "move", f"{{{NAMESPACES['tt']}}}Zoom": "zoom"}[vector.tag]
        self.camera.say(kind, *(vector.get(axis) for axis in "xy" if axis in vector.attrib))

    def tptz_Stop(self):
        self.camera.say("stop", self.text("tptz:PanTilt"), self.text("tptz:Zoom"))

    def tptz_GetPresets(self):
        presets = self.camera.presets.items()
        return "".join(tag("tptz:Preset", tag("tt:Name", name), token=token) for token, name in presets)

    def tptz_SetPreset(self):
        token = self.operation.findtext("tptz:PresetToken", str(len(self.camera.presets) + 1), NAMESPACES)
        self.camera.presets[token] = self.text("tptz:PresetName")
        self.camera.say("set-preset", token)
        return tag("tptz:PresetToken", token)

    def tptz_GotoPreset(self):
        self.camera.say("goto-preset", self.text("tptz:PresetToken"))

    def tptz_RemovePreset(self):
        del self.camera.presets[self.text("tptz:PresetToken")]

    def timg_Move(self):
        self.camera.say("focus", self.text("timg:VideoSourceToken"), self.text("timg:Focus/tt:Continuous/tt:Speed"))

    def timg_Stop(self):
        self.camera.say("stop-focus")

    # Events

    def times(self, subscription):
        def written(seconds):
            return time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(seconds))

        left = subscription.end - time.monotonic()
        return fields("wsnt", CurrentTime=written(self.now()), TerminationTime=written(self.now() + left))

    def subscription(self):
        name = self.request.findtext("s:Header/own:Id", "", NAMESPACES)
        subscription = self.camera.subscriptions.get(name)
        addressed = self.request.findtext("s:Header/wsa:To", "", NAMESPACES).endswith(self.path)
        if not subscription or not addressed or subscription.end < time.monotonic():
            raise Fault("ter:InvalidArgVal")
        return subscription

    def life(self, asked):
        """What a subscription is granted: the duration or the time that was asked for, within the longest."""
        longest = 2 if "short-subscription" in self.camera.quirks else 60
        duration = re.fullmatch(r"PT(?:(\d+)H)?(?:(\d+)M)?(?:(\d+(?:\.\d*)?)S)?", asked or "")
        if not asked:
            seconds = longest
        elif duration:
            hours, minutes, seconds = (float(part or 0) for part in duration.groups())
            seconds += 60 * minutes + 3600 * hours
        else:
            seconds = calendar.timegm(time.strptime(asked.rstrip("Z")[:19], "%Y-%m-%dT%H:%M:%S")) - self.now()
        return min(max(seconds, 1), longest)

    def tev_CreatePullPointSubscription(self):
        name = str(next(serial_numbers))
        life = self.life(self.operation.findtext("tev:InitialTerminationTime", "", NAMESPACES))
        with self.camera.changed:
            queue = [(*source, active, "Initialized") for source, active in self.camera.events.items()]
            subscription = types.SimpleNamespace(queue=queue, end=time.monotonic() + life)
            self.camera.subscriptions[name] = subscription
        self.camera.say("subscribed")
        reference = fields("wsa", Address=self.camera.service("events?pull=1"), ReferenceParameters=tag("own:Id", name))
        return tag("tev:SubscriptionReference", reference) + self.times(subscription)

    def tev_PullMessages(self):
        subscription = self.subscription()
        with self.camera.changed:
            self.camera.changed.wait_for(lambda: subscription.queue, int(self.text("tev:Timeout")[2:-1]))
            queue, subscription.queue = subscription.queue, []
        return "".join(notification(*event) for event in queue)

    def wsnt_Renew(self):
        subscription = self.subscription()
        if "short-subscription" in self.camera.quirks:
            raise Fault("ter:ActionNotSupported")
        subscription.end = time.monotonic() + self.life(self.operation.findtext("wsnt:TerminationTime", "", NAMESPACES))
        self.camera.say("renewed")
        return self.times(subscription)

    def wsnt_Unsubscribe(self):
        self.subscription().end = 0
        self.camera.say("unsubscribed")


def notification(kind, number, active, operation):
    topic, source_name, token, data_name = TOPICS[kind]
    message = tag(
        "tt:Message",
        tag("tt:Source", tag("tt:SimpleItem", Name=source_name, Value=f"{token}{number}")),
        tag("tt:Data", tag("tt:SimpleItem", Name=data_name, Value=str(active).lower())),
        PropertyOperation=operation,
    )
    return tag("wsnt:NotificationMessage", tag("wsnt:Topic", f"tns1:{topic}"), tag("wsnt:Message", message))
