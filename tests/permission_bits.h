#pragma once

// Folders that a user may not write to, for tests that run as root too.

#include <QFile>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <algorithm>
#include <iterator>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread keeps to the permission bits as every other user
// does, even as root: the capabilities that override them leave its effective set, to
// come back at the end. Capabilities are per thread, so Qt's other threads go on as before.
class PermissionBitsKept
{
public:
    PermissionBitsKept()
    {
        if (capget(&m_header, m_data) != 0)
            return;
        __user_cap_data_struct kept[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(m_data), std::end(m_data), std::begin(kept));
        kept[0].effective &= ~overriding;
        m_dropped = capset(&m_header, kept) == 0;
    }
    ~PermissionBitsKept()
    {
        if (m_dropped)
            capset(&m_header, m_data);
    }
    PermissionBitsKept(const PermissionBitsKept &) = delete;
    PermissionBitsKept &operator=(const PermissionBitsKept &) = delete;

    // Whether the thread now keeps to them.
    [[nodiscard]] bool holds() const { return geteuid() != 0 || m_dropped; }

private:
    static constexpr __u32 overriding =
        (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

    static int capget(__user_cap_header_struct *header, __user_cap_data_struct *data)
    {
        return int(syscall(SYS_capget, header, data));
    }
    static int capset(__user_cap_header_struct *header, __user_cap_data_struct *data)
    {
        return int(syscall(SYS_capset, header, data));
    }

    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_data[_LINUX_CAPABILITY_U32S_3]{};
    bool m_dropped = false;
};

// Takes away everyone's right to add to or remove from the folder; the files in it stay
// as they are.
inline bool makeFolderReadOnly(const QString &folder)
{
    return chmod(QFile::encodeName(folder).constData(), 0555) == 0;
}
#endif
