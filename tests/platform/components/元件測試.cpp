// Creating the SMS gateway client by its ProgID from a program folder where
// the installer's step registered it, and the failures a caller shows.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "platform/components/元件.h"
#include "smsclient/IDrusilSMS.h"

namespace {

namespace fs = std::filesystem;
using corvane::IDrusilSMS;

// Each test gets its own temporary program folder with a copy of the library, so it can delete the
// library or rewrite components.reg without touching the build's files or another test.
// Registration runs as a separate process; creation then runs in the test process and finds the
// library through the file left in the folder.
class 元件測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string, and
        // folder_ is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "tf-components-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        library_ = folder_ / "libCorvane.so";
        fs::copy_file(CORVANE_LIBRARY, library_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs the installer's registration step; returns its exit code.
    int 註冊(const QStringList& arguments) {
        QProcess p;
        p.start(QStringLiteral(CORVANE_REGISTER), arguments);
        // A failed start, a timeout or a crash gives -1, which cannot be confused with the step's
        // own codes 1 and 2 checked below.
        if (!p.waitForFinished(10000)) return -1;
        stderr_ = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    int 註冊() { return 註冊({Library(), Folder()}); }

    QString Folder() const { return QString::fromStdString(folder_.string()); }
    QString Library() const { return QString::fromStdString(library_.string()); }
    void 寫入註冊檔(const std::string& text) const {
        // Replaces the whole file; the temporary stream closes at the end of the statement, so the
        // text is written out before the next call reads it.
        std::ofstream(folder_ / "components.reg") << text;
    }

    fs::path folder_, library_;
    QString stderr_;
};

TEST_F(元件測試, RegisteredClientIsCreatedByItsProgId) {
    ASSERT_EQ(註冊(), 0) << stderr_.toStdString();
    EXPECT_EQ(元件::註冊的程式庫(Folder(), "Corvane.DrusilSMS"), Library());

    // The versioned name and the other letter case must lead to the same class.
    for (const char* progId : {"Corvane.DrusilSMS", "Corvane.DrusilSMS.1", "corvane.drusilsms"}) {
        SCOPED_TRACE(progId);
        // Starts non-empty to prove that a successful creation clears the text.
        QString 錯誤 = "left over";
        元件::指標<IDrusilSMS> client = 元件::建立<IDrusilSMS>(Folder(), progId, &錯誤);
        ASSERT_TRUE(client) << 錯誤.toStdString();
        EXPECT_TRUE(錯誤.isEmpty());
        // A working client: without a connection a request fails at its send.
        EXPECT_EQ(client->SendMsg("0912345678", "測試"), -4);
        EXPECT_EQ(client->Get_Message(), "Socket Send Data Error!");
        // The .invalid domain is reserved and never resolves, so the connection fails with -2
        // whatever the network.
        EXPECT_EQ(client->StartCon("no-such-gateway.invalid", "8000", "a", "b"), -2);
        client->EndCon();
    }
}

TEST_F(元件測試, ProgramFolderWithChineseNameAndSpaces) {
    const fs::path folder = folder_ / "帳務 系統";
    fs::create_directory(folder);
    const fs::path library = folder / "libCorvane.so";
    fs::copy_file(library_, library);
    const QString 資料夾 = QString::fromStdString(folder.string());
    // The paths go as separate arguments with no shell between, so the blank in the folder name
    // does not split them.
    ASSERT_EQ(註冊({QString::fromStdString(library.string()), 資料夾}), 0) << stderr_.toStdString();
    EXPECT_EQ(元件::註冊的程式庫(資料夾, "Corvane.DrusilSMS"),
              QString::fromStdString(library.string()));
    QString 錯誤;
    元件::指標<IDrusilSMS> client = 元件::建立<IDrusilSMS>(資料夾, "Corvane.DrusilSMS", &錯誤);
    ASSERT_TRUE(client) << 錯誤.toStdString();
    EXPECT_EQ(client->RecvMsg(), -4);
}

TEST_F(元件測試, UnregisteredProgIdFailsWithItsText) {
    struct Case {
        const char* name;
        std::string file;  // empty: no registration file at all
    };
    const Case cases[] = {
        {"no registration file", ""},
        {"other components only", "Other.Thing\t/opt/libOther.so\n"},
        {"line without a path", "Corvane.DrusilSMS\t\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file, so that the case with an empty text runs without one;
        // removing a missing file is no error.
        fs::remove(folder_ / "components.reg");
        if (!c.file.empty()) 寫入註冊檔(c.file);
        QString 錯誤;
        EXPECT_FALSE(元件::建立<IDrusilSMS>(Folder(), "Corvane.DrusilSMS", &錯誤));
        EXPECT_EQ(錯誤, QStringLiteral("無法建立元件「Corvane.DrusilSMS」：元件未註冊。"));
    }
}

TEST_F(元件測試, MissingLibraryFailsWithItsText) {
    ASSERT_EQ(註冊(), 0) << stderr_.toStdString();
    // The registration stays and only the library goes, so the error must name the missing path
    // rather than say unregistered.
    fs::remove(library_);
    QString 錯誤;
    EXPECT_FALSE(元件::建立<IDrusilSMS>(Folder(), "Corvane.DrusilSMS", &錯誤));
    EXPECT_EQ(錯誤, QStringLiteral("無法建立元件「Corvane.DrusilSMS」：找不到元件程式庫「%1」。")
                        .arg(Library()));
}

TEST_F(元件測試, LibraryThatIsNoComponentFails) {
    std::ofstream(folder_ / "notalib.so") << "not a library";
    寫入註冊檔("Corvane.DrusilSMS\tnotalib.so\n");  // relative to the program folder
    QString 錯誤;
    EXPECT_FALSE(元件::建立<IDrusilSMS>(Folder(), "Corvane.DrusilSMS", &錯誤));
    // Only the beginning is compared, which leaves room for a reason after the path. The relative
    // entry must appear resolved against the program folder.
    EXPECT_TRUE(錯誤.startsWith(
        QStringLiteral("無法建立元件「Corvane.DrusilSMS」：無法載入元件程式庫「%1」")
            .arg(QDir(Folder()).filePath("notalib.so"))))
        << 錯誤.toStdString();
}

TEST_F(元件測試, ClassOrInterfaceTheLibraryLacksFails) {
    ASSERT_EQ(註冊(), 0) << stderr_.toStdString();
    // A ProgID pointed at the library that does not serve it.
    寫入註冊檔("Other.Thing\t" + library_.string() + "\n");
    QString 錯誤;
    EXPECT_FALSE(元件::建立<IDrusilSMS>(Folder(), "Other.Thing", &錯誤));
    EXPECT_EQ(錯誤, QStringLiteral("無法建立元件「Other.Thing」：元件程式庫「%1」不提供此類別。")
                        .arg(Library()));

    // The rewritten file no longer lists Corvane.DrusilSMS, so it is registered again before its
    // object is asked for an interface it does not support.
    ASSERT_EQ(註冊(), 0);
    EXPECT_EQ(元件::建立物件(Folder(), "Corvane.DrusilSMS", corvane::IID_IClassFactory, &錯誤),
              nullptr);
    EXPECT_EQ(錯誤, QStringLiteral("無法建立元件「Corvane.DrusilSMS」：元件不支援所要求的介面。"));
}

TEST_F(元件測試, RegistrationStepChecksItsArgumentsAndUnregisters) {
    // The library must lie in the program folder, where the program looks.
    const fs::path other = folder_ / "other";
    fs::create_directory(other);
    // Code 1 marks a library outside the given folder, and neither folder may get a registration
    // file; code 2 marks a missing argument.
    EXPECT_EQ(註冊({Library(), QString::fromStdString(other.string())}), 1);
    EXPECT_FALSE(fs::exists(other / "components.reg"));
    EXPECT_FALSE(fs::exists(folder_ / "components.reg"));
    EXPECT_EQ(註冊({Library()}), 2);

    ASSERT_EQ(註冊(), 0);
    ASSERT_EQ(註冊({"-u", Library(), Folder()}), 0);
    QString 錯誤;
    EXPECT_FALSE(元件::建立<IDrusilSMS>(Folder(), "Corvane.DrusilSMS", &錯誤));
    EXPECT_EQ(錯誤, QStringLiteral("無法建立元件「Corvane.DrusilSMS」：元件未註冊。"));
}

}  // namespace
