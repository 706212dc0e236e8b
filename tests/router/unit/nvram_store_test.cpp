/*
 * Tests the file-backed key=value store that StoreTest points at a fresh file for every test. The
 * tests cover reading and writing values, whole-key matching, refusing text that would break the
 * line format, and the default path under ROUTER_ROOT. They also check that concurrent writers
 * from two processes lose nothing, that an unreadable store is left untouched, and that a line
 * with a NUL byte does not hide later lines.
 */
#include "nvram.h"
#include "store_fixture.h"

#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using NvramStore = StoreTest;

TEST_F(NvramStore, ReadsBackWhatWasWrittenAndMissingKeysAsNull) {
    // A missing key reads as null from nvram_get, an empty string from nvram_get_text and 0 from
    // nvram_get_int.
    EXPECT_EQ(nvram_get("wl_ssid"), nullptr);
    EXPECT_STREQ(nvram_get_text("wl_ssid"), "");
    EXPECT_EQ(nvram_get_int("sw_mode"), 0);

    // A value may itself contain '='.
    ASSERT_EQ(nvram_set("wl_ssid", "home=net"), 0);
    ASSERT_EQ(nvram_set_int("sw_mode", 6), 0);
    ASSERT_EQ(nvram_set("empty", ""), 0);
    EXPECT_STREQ(nvram_get("wl_ssid"), "home=net");
    EXPECT_EQ(nvram_get_int("sw_mode"), 6);
    ASSERT_NE(nvram_get("empty"), nullptr) << "an empty value still exists";

    ASSERT_EQ(nvram_set("wl_ssid", "other"), 0);
    ASSERT_EQ(nvram_unset("sw_mode"), 0);
    EXPECT_STREQ(nvram_get("wl_ssid"), "other");
    EXPECT_EQ(nvram_get("sw_mode"), nullptr);
    // An overwritten key keeps its place, an unset key loses its line, and an empty value still
    // writes "empty=".
    EXPECT_EQ(read_file(root.path() + "/nvram.txt"), "wl_ssid=other\nempty=\n");
}

TEST_F(NvramStore, KeyMatchesWholeNameOnly) {
    // The lan_ipaddr_x line comes first so a prefix match would return the wrong value.
    write_file(root.path() + "/nvram.txt", "lan_ipaddr_x=1\nlan_ipaddr=10.0.0.1\n");
    EXPECT_STREQ(nvram_get("lan_ipaddr"), "10.0.0.1");
    EXPECT_EQ(nvram_get("lan"), nullptr);
}

TEST_F(NvramStore, RefusesTextThatWouldBreakTheFile) {
    // A newline in a value, '=' in a key or an empty key is refused, and none of them writes
    // anything.
    EXPECT_NE(nvram_set("a", "one\nb=two"), 0);
    EXPECT_NE(nvram_set("a=b", "c"), 0);
    EXPECT_NE(nvram_set("", "c"), 0);
    EXPECT_EQ(nvram_get("b"), nullptr);
    EXPECT_EQ(nvram_get("a"), nullptr);
}

TEST_F(NvramStore, DefaultsToTmpBelowTheRouterRoot) {
    // Without NVRAM_FILE the store is tmp/nvram.txt under ROUTER_ROOT.
    unsetenv("NVRAM_FILE");
    std::string store = root.file("tmp/nvram.txt");
    ASSERT_EQ(nvram_set("k", "v"), 0);
    EXPECT_EQ(read_file(store), "k=v\n");
}

TEST_F(NvramStore, TwoWritersAtOnceLoseNothing) {
    constexpr int kKeys = 60;
    // Parent and child each write 60 keys at once; all 120 must survive, so each read-modify-write
    // has to be serialized across processes.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    const char* prefix = child == 0 ? "child" : "parent";
    for (int i = 0; i < kKeys; ++i) {
        std::string key = prefix + std::to_string(i);
        nvram_set(key.c_str(), "x");
    }
    // The child ends with _exit so it skips the test framework's exit handling in the forked copy.
    if (child == 0) _exit(0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_NE(nvram_get(("child" + std::to_string(i)).c_str()), nullptr) << i;
        EXPECT_NE(nvram_get(("parent" + std::to_string(i)).c_str()), nullptr) << i;
    }
}

// Only a missing store reads as empty; a store that cannot be read is never written over.
TEST_F(NvramStore, AStoreThatCannotBeReadIsLeftAsItIs) {
    const std::string real = root.file("real/nvram.txt");
    write_file(real, "wl_ssid=home\n");
    const std::string loop = root.path() + "/loop";
    const std::string folder = root.path() + "/folder";
    ASSERT_EQ(symlink("loop", loop.c_str()), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    struct Case {
        const char* name;
        std::string store;
        bool applies;
    };
    const Case cases[] = {
        {"a link that loops", loop, true},
        {"a folder", folder, true},
        {"no permission to read", real, getuid() != 0 && chmod(real.c_str(), 0200) == 0},
    };
    for (const Case& c : cases) {
        if (!c.applies) continue;
        SCOPED_TRACE(c.name);
        setenv("NVRAM_FILE", c.store.c_str(), 1);
        struct stat before, after;
        ASSERT_EQ(lstat(c.store.c_str(), &before), 0);
        EXPECT_NE(nvram_set("sw_mode", "6"), 0);
        ASSERT_EQ(lstat(c.store.c_str(), &after), 0);
        // An unchanged inode and mode show that nvram_set failed without replacing or rewriting
        // the path.
        EXPECT_EQ(before.st_ino, after.st_ino) << "the store was replaced";
        EXPECT_EQ(before.st_mode, after.st_mode);
    }
    // Permissions are restored so the file can be read back and the temporary folder removed.
    chmod(real.c_str(), 0600);
    EXPECT_EQ(read_file(real), "wl_ssid=home\n");
}

TEST_F(NvramStore, ALineWithANulByteKeepsTheLinesAfterIt) {
    const std::string store = root.path() + "/nvram.txt";
    // 14 bytes: "a=1", a NUL, "junk", a newline and "b=2" with its newline.
    write_file(store, std::string("a=1\0junk\nb=2\n", 14));
    ASSERT_EQ(nvram_set("c", "3"), 0);
    // Text after the NUL is dropped from a's value, and b survives the rewrite.
    EXPECT_STREQ(nvram_get_text("a"), "1");
    EXPECT_STREQ(nvram_get_text("b"), "2");
    EXPECT_STREQ(nvram_get_text("c"), "3");
}
