// Reads a port's source into its pipeline, and carries out the jumps that other threads ask for.
// It sleeps while there is nothing to read.
#pragma once

#include "base/File.h"
#include "pipeline/CPlayGraph.h"
#include "port/PortContext.h"

namespace vidro {

class PlayThread {
public:
    // A locate is outstanding from its request until its picture.
    struct Locate {
        std::uint64_t frame = 0;
        unsigned long milliseconds = 0; // when it was asked for by time
    };

    PlayThread(PortContext& port, CPlayGraph& graph)
        : m_port(port)
        , m_graph(graph)
    {
    }
    ~PlayThread() { stop(); }

    bool start(std::shared_ptr<CDataManager> source);
    void stop(); // stops the pipeline too
    bool isRunning() const { return m_running; }
    void wake() { m_wake.set(); }

    // Each halts the pipeline at once, and replaces a request not yet carried out.
    void requestLocate(Locate locate);
    void requestFraction(float fraction);
    void requestReset(CPlayGraph::Framing framing);

    std::optional<Locate> outstandingLocate() const;
    std::optional<float> pendingFraction() const;
    // For the pipeline's report of the located picture: the number of the frame that was reached.
    std::uint64_t frameReached(std::uint64_t framesPassed) const;
    void completeLocate();

    bool startRawRecord(const char* path);
    bool stopRawRecord(); // false when bytes could not be written

private:
    struct Request {
        CPlayGraph::Framing framing = CPlayGraph::Framing::Same;
        std::optional<float> fraction;
        std::optional<Locate> locate;
    };

    void post(Request request);
    void PlayProc(CDataManager& source);
    bool carryOutRequest(CDataManager& source);
    long GetAVData(CDataManager& source, Bytes& buffer);
    void waitAtEndOfFile();

    PortContext& m_port;
    CPlayGraph& m_graph;
    std::atomic<bool> m_running{false};
    COSEvent m_wake;

    // The thread's own
    enum class Pass { Locating, Reading, AtEnd };
    Pass m_pass = Pass::Reading;
    bool m_endReported = false;
    std::uint64_t m_locateStart = 0;

    mutable std::mutex m_requestMutex;
    std::optional<Request> m_request;
    std::optional<Locate> m_outstandingLocate;

    std::mutex m_recordMutex;
    OutputFile m_rawRecord;

    COSThread m_thread;
};

} // namespace vidro
