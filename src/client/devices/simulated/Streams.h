// The streams of a simulated device. Nothing is encoded but while one of these is open.
#pragma once

#include "Link.h"

namespace halden::sim {

std::unique_ptr<Stream> startLive(Link link, int channel, StreamKind kind, FrameSink& sink);
std::unique_ptr<Talk> startTalk(Link link, FrameSink& sink);

// Films the spans one after the other, each picture showing its own time.
std::unique_ptr<RecordReader> readRecorded(Link link, Shot shot, Encoding encoding, std::vector<TimeSpan> spans);

} // namespace halden::sim
