#pragma once

// While it lives, the process starts no new thread: the system's thread
// creation answers as on a machine out of threads (EAGAIN). Threads already
// running go on. A test that makes one is linked with this object's
// pthread_create, which stands in front of the system's for the whole
// program (std::thread and QThread alike).
class NoNewThreads
{
public:
    NoNewThreads();
    ~NoNewThreads();
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;

    // True when a std::thread started meanwhile is refused, i.e. the
    // stand-in is the one the program calls.
    bool holds() const { return m_holds; }

private:
    bool m_holds = false;
};
