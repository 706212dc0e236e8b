/*
 * Runs the ipprobe program in a fixture folder with scripted wget replies, then checks the status
 * and addresses it leaves in the store, the files it writes and what it prints. Tests that replace
 * arping write a script into the folder's bin and pass that folder to run_ipprobe.
 */
#include "ipprobe_fixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

TEST_F(IpprobeTest, NameTestKeepsTheLanSettings) {
    // When a server answers, the status is 2 and the LAN address and gateway keep their values.
    // The pid file holds the id of the started process, and exactly one URL is fetched.
    ASSERT_EQ(run_ipprobe(kWgetServerAnswered), 0);
    EXPECT_EQ(value("ipprobe_stat"), "2");
    EXPECT_EQ(value("tmp_br_ipaddr"), "192.168.10.1");
    EXPECT_EQ(value("tmp_br_gateway"), "192.168.10.254");
    EXPECT_EQ(read_file(root.path() + "/var/run/ipprobe.pid"), std::to_string(ipprobe));
    EXPECT_EQ(read_file(root.path() + "/wget.log"), "http://download.norvane.com\n");
    EXPECT_EQ(output(), "Start ipprobe!\n");
}

TEST_F(IpprobeTest, UnknownUpstreamSubnetEndsWithCode1) {
    // With no server and no upstream subnet to search, the status is 1 and no address is chosen.
    ASSERT_EQ(run_ipprobe(kWgetNoServer), 0);
    EXPECT_EQ(value("ipprobe_stat"), "1");
    EXPECT_EQ(value("tmp_br_ipaddr"), "");
    EXPECT_NE(output().find("\n#####Get PAP Subnet failed!\n"), std::string::npos) << output();
}

// An arping that cannot probe gives no verdict: the search stops and says so, rather than
// counting every address as taken.
TEST_F(IpprobeTest, NoArpingVerdictIsToldApartFromATakenAddress) {
    write_file(root.file("proc/br_dhcpSubnet"), "0A4D0000 FFFFFFFC 0A4D0002\n");
    write_file(root.file("bin/arping"),
               "#!/bin/sh\necho 'arping: socket: Operation not permitted'\nexit 2\n");
    // The script must be executable, or ipprobe cannot run it in place of arping.
    chmod((root.path() + "/bin/arping").c_str(), 0755);
    ASSERT_EQ(run_ipprobe(kWgetNoServer, root.path() + "/bin"), 0);
    EXPECT_EQ(value("ipprobe_stat"), "5");
    EXPECT_EQ(value("tmp_br_ipaddr"), "");
    EXPECT_NE(output().find("[ipprobe] no arping verdict for 10.77.0.2\n"), std::string::npos)
        << output();
    EXPECT_EQ(output().find("10.77.0.1"), std::string::npos) << "the search went on";
}

// Links planted at the two output files are replaced, never written through, and the results
// still come from the tools' own output.
TEST_F(IpprobeTest, OutputFilesReplaceAPlantedLink) {
    const std::string victim = root.file("etc/victim");
    write_file(victim, "precious\n");
    for (const char* name : {"tmp/detectDNS.txt", "tmp/ipprobe.txt"})
        ASSERT_EQ(symlink(victim.c_str(), root.file(name).c_str()), 0);
    write_file(root.file("proc/br_dhcpSubnet"), "0A4D0000 FFFFFFFC 0A4D0002\n");
    // A reply of zero responses reads as a free address, so the first address tried is chosen.
    write_file(root.file("bin/arping"), "#!/bin/sh\necho 'Received 0 response(s)'\n");
    chmod((root.path() + "/bin/arping").c_str(), 0755);

    ASSERT_EQ(run_ipprobe(kWgetNoServer, root.path() + "/bin"), 0);
    EXPECT_EQ(read_file(victim), "precious\n");
    EXPECT_EQ(value("ipprobe_stat"), "2");
    EXPECT_EQ(value("tmp_br_ipaddr"), "10.77.0.2");
    for (const char* name : {"tmp/detectDNS.txt", "tmp/ipprobe.txt"}) {
        struct stat info;
        // lstat does not follow links, so a link still left at the path is seen as a link and
        // fails S_ISREG.
        ASSERT_EQ(lstat((root.path() + "/" + name).c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
        EXPECT_EQ(info.st_mode & 0777, 0644u) << name;
    }
    EXPECT_EQ(read_file(root.path() + "/tmp/ipprobe.txt"), "Received 0 response(s)\n");
    EXPECT_NE(read_file(root.path() + "/tmp/detectDNS.txt").find(kWgetNoServer), std::string::npos);
    int files = 0;
    DIR* folder = opendir((root.path() + "/tmp").c_str());
    ASSERT_NE(folder, nullptr);
    // Entries starting with a dot are skipped, which drops . and .. from the count; a third name
    // would be a leftover temporary file.
    while (dirent* entry = readdir(folder))
        files += entry->d_name[0] != '.';
    closedir(folder);
    EXPECT_EQ(files, 2) << "no new file is left behind";
}
