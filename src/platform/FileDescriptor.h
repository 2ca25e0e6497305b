#pragma once
#include <unistd.h>

#include <utility>

// Owns one open file descriptor.
class CFileDescriptor {
public:
    CFileDescriptor() = default;
    explicit CFileDescriptor(int fd) : m_Fd(fd) {}
    CFileDescriptor(CFileDescriptor&& other) noexcept : m_Fd(std::exchange(other.m_Fd, -1)) {}
    CFileDescriptor& operator=(CFileDescriptor&& other) noexcept {
        std::swap(m_Fd, other.m_Fd);
        return *this;
    }
    ~CFileDescriptor() {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }

    int Get() const { return m_Fd; }
    bool IsOpen() const { return m_Fd >= 0; }
    // A failing close can be the first report of a failed write, so the
    // caller sees its result. False with errno set.
    bool Close() { return ::close(std::exchange(m_Fd, -1)) == 0; }

private:
    int m_Fd = -1;
};
