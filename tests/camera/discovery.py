"""The test camera's answers to WS-Discovery probes."""

import socket
import struct
import uuid
from xml.etree import ElementTree

from services import NAMESPACES, declarations, fields, tag
from state import in_background

ADDRESSING = "http://schemas.xmlsoap.org/ws/2004/08/addressing"
DISCOVERY = "http://schemas.xmlsoap.org/ws/2005/04/discovery"
IP_MULTICAST_ALL = 49


def probe_match(camera, probe_id):
    addresses = camera.service("device_service")
    if "link-local-first" in camera.quirks:
        addresses = f"http://169.254.7.7/onvif/device_service http://[fe80::7]/onvif/device_service {addresses}"
    identity = tag("a:Address", uuid.uuid5(uuid.NAMESPACE_URL, addresses).urn)
    scopes = "onvif://www.onvif.org/Profile/Streaming onvif://www.onvif.org/name/Test%20camera"
    details = fields("d", Types="dn:NetworkVideoTransmitter", Scopes=scopes, XAddrs=addresses, MetadataVersion=1)
    header = fields("a", MessageID=uuid.uuid4().urn, RelatesTo=probe_id, Action=f"{DISCOVERY}/ProbeMatches")
    body = tag("d:ProbeMatches", tag("d:ProbeMatch", tag("a:EndpointReference", identity), details))
    prefixes = {"s": NAMESPACES["s"], "a": ADDRESSING, "d": DISCOVERY, "dn": "http://www.onvif.org/ver10/network/wsdl"}
    return tag("s:Envelope", fields("s", Header=header, Body=body), **declarations(prefixes))


def answer_probes(camera):
    index = socket.if_nametoindex(camera.options.discovery)
    family = socket.AF_INET6 if ":" in camera.options.host else socket.AF_INET
    listener, sender = (socket.socket(family, socket.SOCK_DGRAM) for _ in range(2))
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    if family == socket.AF_INET6:
        listener.bind(("ff02::c", 3702, 0, index))
        membership = socket.inet_pton(family, "ff02::c") + struct.pack("I", index)
        listener.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_JOIN_GROUP, membership)
    else:
        listener.bind(("239.255.255.250", 3702))
        membership = socket.inet_aton("239.255.255.250") + bytes(4) + struct.pack("i", index)
        listener.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, membership)
        listener.setsockopt(socket.IPPROTO_IP, IP_MULTICAST_ALL, 0)  # not from where others have joined
    sender.bind((camera.options.host, 0))

    def answer():
        while True:
            datagram, asker = listener.recvfrom(65536)
            probe = ElementTree.fromstring(datagram)
            if probe.find(f".//{{{DISCOVERY}}}Probe") is not None:
                sender.sendto(probe_match(camera, probe.findtext(f".//{{{ADDRESSING}}}MessageID")).encode(), asker)

    in_background(answer)
