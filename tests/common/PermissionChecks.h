#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread's effective capabilities are off, so file permissions
// hold for it even when the tests run as root; threads it starts meanwhile inherit that.
// The permitted set is kept, so the destructor turns them back on.
class CPermissionChecksInForce {
public:
    CPermissionChecksInForce() {
        m_saved = Capget(m_data);
        if (!m_saved)
            return;
        __user_cap_data_struct none[2] = {m_data[0], m_data[1]};
        none[0].effective = none[1].effective = 0;
        Capset(none);
    }
    ~CPermissionChecksInForce() {
        if (m_saved)
            Capset(m_data);
    }
    CPermissionChecksInForce(const CPermissionChecksInForce&) = delete;
    CPermissionChecksInForce& operator=(const CPermissionChecksInForce&) = delete;

private:
    static bool Capget(__user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static void Capset(const __user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &header, data);
    }

    bool m_saved = false;
    __user_cap_data_struct m_data[2]{};
};
