/*
 * Hands spare blocks out from the end of one locked list and takes them back there, with the count
 * of joined ports as its cap.
 */
#include "pipeline/PictureLoans.h"

#include <algorithm>

namespace vidro {

PictureLoans& PictureLoans::shared()
{
    // Never destroyed, so that the ports may outlive it at exit.
    static PictureLoans& loans = *new PictureLoans;
    return loans;
}

Bytes PictureLoans::borrow()
{
    Bytes block;
    std::vector<Bytes> unneeded; // freed outside the lock
    const std::lock_guard lock(m_mutex);
    if (!m_spares.empty()) {
        block = std::move(m_spares.back());
        m_spares.pop_back();
    }
    // This never exceeds the number of spares, so the pops below cannot run dry. If the list sank
    // to 2 at its lowest, those 2 are freed at the 4096th loan.
    m_fewestSpares = std::min(m_fewestSpares, m_spares.size());
    if (++m_loans == kPeriod) {
        for (; m_fewestSpares > 0; --m_fewestSpares) {
            unneeded.push_back(std::move(m_spares.back()));
            m_spares.pop_back();
        }
        m_loans = 0;
        m_fewestSpares = m_spares.size();
    }
    return block;
}

void PictureLoans::giveBack(Bytes&& block)
{
    Bytes unwanted = std::move(block); // freed outside the lock
    const std::lock_guard lock(m_mutex);
    if (m_spares.size() < m_ports)
        m_spares.push_back(std::move(unwanted));
}

void PictureLoans::join()
{
    const std::lock_guard lock(m_mutex);
    ++m_ports;
}

void PictureLoans::leave()
{
    Bytes unwanted;
    const std::lock_guard lock(m_mutex);
    --m_ports;
    // Joins and returns keep the list within the port count, so one block at most is over now.
    if (m_spares.size() > m_ports) {
        unwanted = std::move(m_spares.back());
        m_spares.pop_back();
        m_fewestSpares = std::min(m_fewestSpares, m_spares.size());
    }
}

} // namespace vidro
