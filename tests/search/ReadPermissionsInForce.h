#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread (and every thread it starts meanwhile) is held to file
// permissions even when it runs as root: the capabilities that override them are taken out of
// its effective set, and put back at the end. A file of mode 000 is then one that can be
// sized but not opened.
class ReadPermissionsInForce {
public:
    ReadPermissionsInForce() {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~ReadPermissionsInForce() {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    ReadPermissionsInForce(const ReadPermissionsInForce&) = delete;
    ReadPermissionsInForce& operator=(const ReadPermissionsInForce&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};
