/*
 * Runs a Python HTTP server as a child process and gives tests its address. The constructor waits
 * for the child to print its port, so url() is usable as soon as the object exists. After that,
 * test and server share a folder: serve() puts documents into it, and received() reads the
 * server's log from it afresh at each call. The destructor stops the child's process group before
 * it deletes that folder.
 */
#pragma once
// The scriptable HTTP server of tests/fixtures/services/http_server.py, started on 127.0.0.1
// for the life of this object, serving documents from a folder of its own.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/services/LoopbackPort.h"

extern char** environ;

namespace services_test {

namespace fs = std::filesystem;

// The process id keeps parallel test runs apart, and the counter, shared by all purposes, keeps
// calls within one run apart. Anything left by an earlier process with the same id is removed
// first. The caller deletes the folder.
inline fs::path freshFolder(const std::string& purpose) {
    static std::atomic<int> counter{0};
    auto dir = fs::temp_directory_path() /
               ("ka-" + purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class LocalHttpServer {
public:
    LocalHttpServer() : docs_(freshFolder("http-docs")) {
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = std::string(KA_TEST_FIXTURES) + "/services/http_server.py";
        std::vector<std::string> args = {"python3", script, docs_.string()};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must stay alive and unchanged until the
        // spawn call returns.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // A group of its own: "python3" may be a wrapper script that starts the interpreter
        // as its child, and the whole group goes at the end.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        // Group 0 means a new group whose id is the child's own pid, which is why the destructor
        // can signal the group as -pid_.
        posix_spawnattr_setpgroup(&attributes, 0);
        const int spawned = posix_spawnp(&pid_, "python3", &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            throw std::runtime_error("cannot start python3 for the test server");
        }
        std::FILE* stream = ::fdopen(out[0], "r");
        char line[64] = {};
        // Blocks until the server prints a line such as "PORT 8123", which sets port_ to 8123. The
        // parent has closed its write end by now, so a child that exits silently gives end of file
        // here instead of a hang.
        if (!std::fgets(line, sizeof line, stream) || std::sscanf(line, "PORT %d", &port_) != 1) {
            std::fclose(stream);
            throw std::runtime_error("the test server did not start");
        }
        std::fclose(stream);
    }
    ~LocalHttpServer() {
        ::kill(-pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // The overload with an error code does not throw on a file system error, which would end
        // the program if it left a destructor.
        std::error_code ignored;
        fs::remove_all(docs_, ignored);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // The temporary stream closes at the end of the statement, so the body is written out before a
    // test asks for it.
    void serve(const std::string& name, const std::string& body) const { std::ofstream(docs_ / name) << body; }

    // Events the collector accepted, one JSON text per line.
    std::vector<std::string> received() const {
        std::vector<std::string> lines;
        std::ifstream in(docs_ / "received.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    fs::path docs_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace services_test
