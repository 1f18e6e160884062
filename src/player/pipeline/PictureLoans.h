// The blocks that new pictures are handed out in. A port holds one only while its picture is with the callbacks, so a
// few serve every port, and steady play allocates none. At most one is kept spare for each port that shows pictures,
// and spares that a whole period of loans went without are let go.
#pragma once

#include "base/ByteView.h"

#include <mutex>

namespace vidro {

class PictureLoans {
public:
    static PictureLoans& shared();

    // Empty when none is spare; its size is whatever it had.
    Bytes borrow();
    void giveBack(Bytes&& block);

    // A port begins or ends showing pictures.
    void join();
    void leave();

    static constexpr std::size_t kPeriod = 4096; // loans

private:
    std::mutex m_mutex;
    std::vector<Bytes> m_spares;
    std::size_t m_ports = 0;
    std::size_t m_loans = 0;        // in this period
    std::size_t m_fewestSpares = 0; // at any time in this period
};

} // namespace vidro
