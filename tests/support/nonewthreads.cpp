/*
 * Defines a process-wide pthread_create that returns EAGAIN while a NoNewThreads object lives, and
 * otherwise forwards to the next definition found by dlsym.
 */
#include "nonewthreads.h"

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> refusing {false};

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg)
{
    if (refusing.load())
        return EAGAIN;
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    // The next definition is looked up once, on the first call that is not refused.
    static const auto system = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return system(thread, attr, start, arg);
}

NoNewThreads::NoNewThreads()
{
    refusing.store(true);
    try {
        // std::thread throws system_error when creation fails, so reaching the catch shows that
        // this pthread_create is the one in effect.
        std::thread probe([] { });
        probe.join();
    } catch (const std::system_error&) {
        m_holds = true;
    }
}

NoNewThreads::~NoNewThreads()
{
    refusing.store(false);
}
