// Starts a test program and writes its exit code, as Windows gives it to a waiting
// parent, into the file that ORVANTA_EXIT_CODE_FILE names (tests/windows/own_wine.sh
// reads it). Under Wine the status that the Linux side sees is not enough: Wine's server
// sends SIGKILL to a process that is still tearing itself down a second after it ended,
// so on a busy machine a test that passed can end "Killed".
// usage: report_exit_code PROGRAM [ARG...]   (PROGRAM beside this one, or on PATH)
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

// The command line after this program's own name, quoting and all, as it was given: the
// first word ends at the closing quote when it starts with one, else at a blank.
const wchar_t *commandAfterOwnName()
{
    const wchar_t *rest = GetCommandLineW();
    if (*rest == L'"') {
        rest = std::wcschr(rest + 1, L'"');
        rest = rest ? rest + 1 : L"";
    }
    while (*rest && *rest != L' ' && *rest != L'\t')
        ++rest;
    while (*rest == L' ' || *rest == L'\t')
        ++rest;
    return rest;
}

bool runAndWait(const wchar_t *command, DWORD &exitCode)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line.
    wchar_t *writable = _wcsdup(command);
    const bool started = CreateProcessW(nullptr, writable, nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    free(writable);
    if (!started)
        return false;
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    const bool known = GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    return known;
}

bool writeExitCode(DWORD exitCode)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"ORVANTA_EXIT_CODE_FILE", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    FILE *file = _wfopen(path, L"wb");
    if (!file)
        return false;
    const bool written = std::fprintf(file, "%lu\n", exitCode) > 0;
    return std::fclose(file) == 0 && written;
}

} // namespace

int main()
{
    const wchar_t *command = commandAfterOwnName();
    DWORD exitCode = 0;
    if (!*command || !runAndWait(command, exitCode)) {
        std::fprintf(stderr, "report_exit_code: could not run the program (error %lu)\n",
                     GetLastError());
        return 1;
    }
    if (!writeExitCode(exitCode)) {
        std::fprintf(stderr, "report_exit_code: could not write the exit code %lu\n", exitCode);
        return 1;
    }
    return exitCode == 0 ? 0 : 1;
}
