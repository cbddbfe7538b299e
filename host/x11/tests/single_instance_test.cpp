// The single-instance lock and hand-over socket, with two "programs" in one process.

#include "host/x11/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "test_support/temp_folder.h"

namespace vantor::x11 {
namespace {

using runtime::Value;

// The handler given to serve runs on the holder's own thread, so requests is shared with the test
// body and guarded by mutex. record keeps each request it gets but accepts only "activate", which
// lets a test tell a refused request from one that never arrived.
struct SingleInstanceTest : ::testing::Test {
    vantor::testing::TempFolder folder;
    const std::string name = SingleInstance::lockName(":7");
    std::mutex mutex;
    std::vector<Value> requests;

    bool record(const Value& request) {
        std::lock_guard lock(mutex);
        requests.push_back(request);
        return request.stringEntry("command") == SingleInstance::kActivate;
    }
};

// Both objects live in one process, yet the second is refused while the first holds the lock.
// Holding and serving are separate steps: running() turns true only after serve().
TEST_F(SingleInstanceTest, OneHolderAtATimeAndTheLockDiesWithItsHolder) {
    auto first = std::make_unique<SingleInstance>(folder.path(), name);
    SingleInstance second(folder.path(), name);
    EXPECT_TRUE(first->tryLock());
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(SingleInstance::running(folder.path(), name)) << "locked but not serving yet";
    ASSERT_TRUE(first->serve([this](const Value& r) { return record(r); }));
    EXPECT_TRUE(SingleInstance::running(folder.path(), name));
    // Another display has a program of its own.
    EXPECT_TRUE(SingleInstance(folder.path(), SingleInstance::lockName(":8")).tryLock());
    // Destroying the holder frees the lock, so the same second object that was refused above can
    // now take it.
    first.reset();
    EXPECT_FALSE(SingleInstance::running(folder.path(), name));
    EXPECT_TRUE(second.tryLock());
    EXPECT_TRUE(second.serve([this](const Value& r) { return record(r); })) << "the stale socket is replaced";
}

TEST_F(SingleInstanceTest, RequestsReachTheHolderAndItsAnswerComesBack) {
    SingleInstance holder(folder.path(), name);
    EXPECT_FALSE(SingleInstance::send(folder.path(), name, Value(Value::Map{{"command", "activate"}})))
        << "nobody serves yet";
    ASSERT_TRUE(holder.tryLock());
    ASSERT_TRUE(holder.serve([this](const Value& r) { return record(r); }));

    EXPECT_TRUE(SingleInstance::send(
        folder.path(), name, Value(Value::Map{{"command", "activate"}, {"path", "/home/u/Лист.vtd"}})));
    // This one reaches record and is refused there, while the plain string below is turned away
    // earlier; both give false, and only the count of 2 tells them apart.
    EXPECT_FALSE(SingleInstance::send(folder.path(), name, Value(Value::Map{{"command", "other"}})));
    EXPECT_FALSE(SingleInstance::send(folder.path(), name, Value("not a map")));
    // The handler's thread is still alive here, so the list is read under its mutex.
    std::lock_guard lock(mutex);
    ASSERT_EQ(requests.size(), 2u) << "a request that is not a map never reaches the holder";
    EXPECT_EQ(requests[0].stringEntry("path"), "/home/u/Лист.vtd");
}

TEST_F(SingleInstanceTest, GarbageOnTheSocketIsDroppedAndServingGoesOn) {
    SingleInstance holder(folder.path(), name);
    ASSERT_TRUE(holder.tryLock());
    ASSERT_TRUE(holder.serve([this](const Value& r) { return record(r); }));
    // The lengths are given because a string built from a bare pointer stops at the first zero
    // byte: the second entry would shrink from 7 bytes to 1. Each entry goes over a connection of
    // its own, closed without waiting for an answer.
    for (const std::string& bytes :
         {std::string("\xff\xff\xff\x7f", 4), std::string("\x03\0\0\0abc", 7), std::string("\x01", 1)}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The raw client has to know where the socket lies: the lock's name plus ".sock" in the
        // same folder.
        const std::string path = (folder.path() / (name + ".sock")).string();
        // The address was zeroed above, so the copied path ends in a zero byte as long as it is
        // shorter than sun_path.
        std::copy(path.begin(), path.end(), address.sun_path);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    }
    EXPECT_TRUE(SingleInstance::send(folder.path(), name, Value(Value::Map{{"command", "activate"}})));
}

TEST_F(SingleInstanceTest, TheRuntimeFolderMustBePrivate) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // Copied, since the setenv below may invalidate the pointer getenv returned.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    std::string problem;
    const auto made = SingleInstance::defaultFolder(&problem);
    ASSERT_TRUE(made) << problem;
    EXPECT_EQ(*made, folder.path() / "vantor");
    struct stat info {};
    ASSERT_EQ(::stat(made->c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: the user alone may read, write
    // and enter.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    ::chmod(made->c_str(), 0755);
    // With 0755 others may enter, so the existing folder is refused and the reason reported.
    EXPECT_FALSE(SingleInstance::defaultFolder(&problem));
    EXPECT_EQ(problem, "the runtime folder is not private to this user");
    if (saved)
        ::setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace vantor::x11
