// The site of config.ini's [Online] section: usable addresses only, the
// built-in site otherwise, and the section kept when the settings are saved.

#include "core/app/online_site.h"

#include <gtest/gtest.h>

#include "core/app/settings.h"
#include "temp_folder.h"

namespace lumivane {
namespace {

using testing::TempDataHome;
using testing::WriteAll;

TEST(OnlineSite, SiteOfTheSettingsFile) {
    struct Case {
        const char* label;
        std::string ini;
        std::string root;
        std::string support;
    };
    const std::string builtIn(kSiteRootAddress);
    const std::string builtInSupport(kSupportBaseAddress);
    const std::vector<Case> cases = {
        {"no section", "[Birthday]\r\nSex=1\r\n", builtIn, builtInSupport},
        {"empty root", "[Online]\r\nSiteRoot=\r\n", builtIn, builtInSupport},
        {"root, slash added", "[Online]\r\nSiteRoot= https://www.example.org \r\n",
         "https://www.example.org/", "https://www.example.org/support/"},
        {"root and support",
         "[online]\nsiteroot=http://a.example/x/\nSupportBase=http://b.example\n",
         "http://a.example/x/", "http://b.example/"},
        {"bad support only", "[Online]\nSiteRoot=http://a.example/\nSupportBase=ftp://b\n",
         "http://a.example/", "http://a.example/support/"},
        {"other scheme", "[Online]\nSiteRoot=javascript:alert(1)\n", builtIn, builtInSupport},
        {"no host", "[Online]\nSiteRoot=https:///sm/\n", builtIn, builtInSupport},
        {"blank inside", "[Online]\nSiteRoot=https://a b/\n", builtIn, builtInSupport},
        {"query", "[Online]\nSiteRoot=https://a.example/?x=1\n", builtIn, builtInSupport},
        {"quote", "[Online]\nSiteRoot=https://a.example/\"x\n", builtIn, builtInSupport},
        {"not ASCII", "[Online]\nSiteRoot=https://\xCD\xF5.example/\n", builtIn, builtInSupport},
        {"port without a host", "[Online]\nSiteRoot=http://:80/\n", builtIn, builtInSupport},
        {"only an at sign", "[Online]\nSiteRoot=http://@/\n", builtIn, builtInSupport},
        {"user and password", "[Online]\nSiteRoot=http://user:pass@evil.example/\n", builtIn,
         builtInSupport},
        {"a familiar name before the at sign",
         "[Online]\nSiteRoot=https://www.example.com@evil.example/\n", builtIn, builtInSupport},
        {"port of letters", "[Online]\nSiteRoot=http://a.example:http/\n", builtIn, builtInSupport},
        {"empty port", "[Online]\nSiteRoot=http://a.example:/\n", builtIn, builtInSupport},
        {"host and port", "[Online]\nSiteRoot=http://a.example:8080/x\n",
         "http://a.example:8080/x/", "http://a.example:8080/x/support/"},
        {"IPv6 address", "[Online]\nSiteRoot=http://[::1]:8080/\n", "http://[::1]:8080/",
         "http://[::1]:8080/support/"},
        {"at sign in the path only", "[Online]\nSiteRoot=https://a.example/@me/\n",
         "https://a.example/@me/", "https://a.example/@me/support/"},
    };
    for (const Case& c : cases) {
        WebSite site = WebSiteFrom(IniFile::FromBytes(c.ini));
        EXPECT_EQ(site.siteRoot, c.root) << c.label;
        EXPECT_EQ(site.supportBase, c.support) << c.label;
    }
}

TEST(OnlineSite, AnIgnoredSiteRootIsToldWhy) {
    std::string note;
    WebSite site = WebSiteFrom(
        IniFile::FromBytes("[Online]\nSiteRoot=http://user:pass@evil.example/\n"), &note);
    EXPECT_EQ(site.siteRoot, kSiteRootAddress);
    EXPECT_NE(note.find("http://user:pass@evil.example/"), std::string::npos) << note;
    EXPECT_NE(note.find("用户名或密码"), std::string::npos) << note;
    EXPECT_NE(note.find("内置网站"), std::string::npos) << note;

    for (const char* usable : {"", "[Online]\nSiteRoot=https://www.example.org/\n"}) {
        std::string none;
        (void)WebSiteFrom(IniFile::FromBytes(usable), &none);
        EXPECT_TRUE(none.empty()) << usable << ": " << none;
    }
}

TEST(OnlineSite, SavingTheSettingsKeepsTheSection) {
    TempDataHome home;
    const auto path = home.root() / "config.ini";
    WriteAll(path, "[Online]\r\nSiteRoot=https://www.example.org/\r\n");
    MainInputs inputs;
    inputs.firstName = "王";
    ASSERT_EQ(SaveSettingsTo(path, inputs, FilterSet{}), "");
    EXPECT_EQ(LoadWebSiteFrom(path).ServicesBase(), "https://www.example.org/sm/");
    // A missing file is the built-in site.
    EXPECT_EQ(LoadWebSiteFrom(home.root() / "none.ini").siteRoot, kSiteRootAddress);
}

}  // namespace
}  // namespace lumivane
