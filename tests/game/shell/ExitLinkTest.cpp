// Reading the exit link out of play.url: only a web address of the
// shortcut's own section is ever handed to the desktop.
#include <gtest/gtest.h>

#include <string>

#include "shell/ExitLink.h"

TEST(ExitLink, OnlyAnHttpOrHttpsLinkOfTheShortcutSectionIsOpened) {
  struct Case {
    const char* what;
    std::string shortcut;
    const char* url;  // null: nothing opened
  };
  // The prefix is 20 characters, so this link is 20 over kMaxLength and must be refused on length
  // alone.
  const std::string longLink = "https://example.net/" + std::string(EXIT_LINK::kMaxLength, 'a');
  // Section and key names match in any case, and blanks around the key and the value are trimmed.
  // A leading byte order mark is skipped. A URL in another section is ignored even when it comes
  // first, and anything other than an http or https link with a host, free of blanks and control
  // characters, is refused.
  const Case cases[] = {
      {"the generated file", "[InternetShortcut]\r\nURL=https://example.net/garden?a=1&b=2\r\n",
       "https://example.net/garden?a=1&b=2"},
      {"LF lines, blanks, any case, other keys", "[internetshortcut]\nIconIndex=0\n  url =  HTTP://example.net/x  \n",
       "HTTP://example.net/x"},
      {"a byte order mark and a second section", "\xEF\xBB\xBF[Other]\nURL=https://wrong.example/\n[InternetShortcut]\nURL=http://example.net\n",
       "http://example.net"},
      {"the default build's empty link", "[InternetShortcut]\r\nURL=\r\n", nullptr},
      {"no section", "URL=https://example.net/\n", nullptr},
      {"a link in another section only", "[Other]\nURL=https://example.net/\n", nullptr},
      {"an empty file", "", nullptr},
      {"a local file", "[InternetShortcut]\nURL=file:///etc/passwd\n", nullptr},
      {"a script", "[InternetShortcut]\nURL=javascript:alert(1)\n", nullptr},
      {"a program's scheme", "[InternetShortcut]\nURL=steam://run/1\n", nullptr},
      {"a path that looks like an option", "[InternetShortcut]\nURL=--help\n", nullptr},
      {"no host", "[InternetShortcut]\nURL=https:///etc/passwd\n", nullptr},
      {"a blank inside", "[InternetShortcut]\nURL=https://example.net/a b\n", nullptr},
      {"a control character inside", "[InternetShortcut]\nURL=https://example.net/\x01\n", nullptr},
      {"far too long", "[InternetShortcut]\nURL=" + longLink + "\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string url, why;
    // The result says whether the link may be opened. On success url is filled and why stays
    // empty; on refusal only why is filled.
    const bool opened = EXIT_LINK::fWebLinkOf(c.shortcut, url, why);
    EXPECT_EQ(opened, c.url != nullptr);
    if (c.url != nullptr) {
      EXPECT_EQ(url, c.url);
      EXPECT_TRUE(why.empty());
    } else {
      EXPECT_TRUE(url.empty());
      EXPECT_FALSE(why.empty()) << "the log must say why nothing opened";
    }
  }
}
