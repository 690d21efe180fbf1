#pragma once

// Work done as another user, in a child process, for tests that run as root.

#include <QtGlobal>

#include <functional>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

// A user id that no account has, so that nothing on the machine belongs to it.
inline uid_t unusedUserId()
{
    uid_t id = 4242;
    while (getpwuid(id) != nullptr)
        ++id;
    return id;
}

// Forks a child that becomes user (and group) id, unless it is that user already, and
// runs work; returns the child's process id, or -1. The child ends with work's result
// as its exit status.
inline pid_t startAs(uid_t id, const std::function<int()> &work)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    const bool becomes = id != geteuid();
    if (becomes && (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0))
        _exit(125);
    _exit(work());
}

// The exit status of a child that ended by itself; -1 when it was killed.
inline int exitStatusOf(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
#endif
