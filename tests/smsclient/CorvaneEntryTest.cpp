// The library's C entry points: the class factory, the unload answer and the
// registration file written beside the library.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "smsclient/Corvane.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane;

// Deleter for unique_ptr on reference-counted interfaces: it gives back the one reference held
// instead of deleting the object, which may have other holders.
struct Released {
    void operator()(IUnknown* p) const {
        if (p) p->Release();
    }
};

TEST(CorvaneEntry, ClassFactoryAnswersToItsClassIdAndProgIds) {
    // The lower-case spellings show that class ids and ProgIDs are matched without regard to case.
    for (const char* id : {CLSID_DrusilSMS, "{7066b6a4-5cbf-49c7-a6a8-210e2b6dad99}", kProgID,
                           kVersionedProgID, "corvane.drusilsms"}) {
        SCOPED_TRACE(id);
        void* factory = nullptr;
        ASSERT_EQ(DllGetClassObject(id, IID_IClassFactory, &factory), S_OK);
        ASSERT_NE(factory, nullptr);
        // Each successful call hands out a reference that the caller must give back; one kept here
        // would make CanUnloadOnlyWithoutObjectsAndLocks fail at its first check.
        static_cast<IClassFactory*>(factory)->Release();
    }
    // Starts as a non-null junk value, so the null check below proves that a failing call clears
    // the output.
    void* factory = reinterpret_cast<void*>(1);
    EXPECT_EQ(
        DllGetClassObject("{00000000-1111-2222-3333-444444444444}", IID_IClassFactory, &factory),
        CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    // The class is known here, but its factory does not offer the client's own interface, hence a
    // different error than for an unknown class id.
    EXPECT_EQ(DllGetClassObject(CLSID_DrusilSMS, IID_IDrusilSMS, &factory), E_NOINTERFACE);
    EXPECT_EQ(DllGetClassObject(CLSID_DrusilSMS, IID_IClassFactory, nullptr), E_POINTER);
}

TEST(CorvaneEntry, FactoryCreatesTheClientThroughItsInterfaces) {
    void* p = nullptr;
    ASSERT_EQ(DllGetClassObject(CLSID_DrusilSMS, IID_IClassFactory, &p), S_OK);
    std::unique_ptr<IClassFactory, Released> factory(static_cast<IClassFactory*>(p));

    void* object = nullptr;
    ASSERT_EQ(factory->CreateInstance(IID_IDrusilSMS, &object), S_OK);
    std::unique_ptr<IDrusilSMS, Released> client(static_cast<IDrusilSMS*>(object));
    EXPECT_EQ(client->Get_Message(), "");
    // No connection has been made, so the send fails at the transfer and leaves its text for
    // Get_Message.
    EXPECT_EQ(client->SendMsg("0912345678", "x"), kStatusTransfer);
    EXPECT_EQ(client->Get_Message(), "Socket Send Data Error!");

    void* unknown = nullptr;
    ASSERT_EQ(client->QueryInterface(IID_IUnknown, &unknown), S_OK);
    // Asking for IUnknown yields the same object address, and the reference it adds is released
    // separately from the one client holds.
    EXPECT_EQ(unknown, static_cast<void*>(client.get()));
    static_cast<IUnknown*>(unknown)->Release();
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(client->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);

    object = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->CreateInstance("{12345678-0000-0000-0000-000000000000}", &object),
              E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

TEST(CorvaneEntry, CanUnloadOnlyWithoutObjectsAndLocks) {
    // The count covers the whole process, so this holds only if the tests run before have released
    // everything they obtained.
    ASSERT_EQ(DllCanUnloadNow(), S_OK);
    void* p = nullptr;
    ASSERT_EQ(DllGetClassObject(CLSID_DrusilSMS, IID_IClassFactory, &p), S_OK);
    auto* factory = static_cast<IClassFactory*>(p);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);  // the factory reference

    void* object = nullptr;
    ASSERT_EQ(factory->CreateInstance(IID_IDrusilSMS, &object), S_OK);
    // From here the factory reference, the object and the lock are given up one after another; any
    // one that remains keeps the answer at S_FALSE.
    factory->LockServer(true);
    factory->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);  // the object and the lock
    static_cast<IDrusilSMS*>(object)->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);  // the lock
    factory->LockServer(false);
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

// A copy of the built library in a temporary program folder, loaded from
// there, as the installer places it.
class Registration : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X characters in place, so it needs a writable
        // buffer, and the string holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "corvane-reg-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        library_ = folder_ / "libCorvane.so";
        // The registration file is written beside the loaded library, so a private copy keeps each
        // test's file inside its own folder.
        fs::copy_file(CORVANE_LIBRARY, library_);
        // RTLD_LOCAL keeps the copy's symbols out of the global scope; the entry points are
        // therefore looked up through the handle.
        handle_ = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        register_ = reinterpret_cast<DllRegisterServerFunc>(dlsym(handle_, "DllRegisterServer"));
        unregister_ =
            reinterpret_cast<DllUnregisterServerFunc>(dlsym(handle_, "DllUnregisterServer"));
        ASSERT_TRUE(register_ && unregister_);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when the handle may still be null.
        if (handle_) dlclose(handle_);
        fs::remove_all(folder_);
    }
    fs::path File() const { return folder_ / kRegistrationFileName; }
    // A missing file reads as an empty string, the same as an empty file; tests that care about
    // the difference ask fs::exists.
    std::string Read() const {
        std::ifstream in(File());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& text) const { std::ofstream(File()) << text; }
    // Counts every entry, directories too, so a leftover temporary file shows up as a number above
    // 2.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
    }

    fs::path folder_, library_;
    void* handle_ = nullptr;
    DllRegisterServerFunc register_ = nullptr;
    DllUnregisterServerFunc unregister_ = nullptr;
};

TEST_F(Registration, RegisterWritesBothProgIdsWithTheLibrarysPath) {
    ASSERT_EQ(register_(), S_OK);
    const std::string path = library_.string();
    // One line for each ProgID: the name, a tab, the full path of the library, a line feed.
    EXPECT_EQ(Read(), "Corvane.DrusilSMS\t" + path + "\nCorvane.DrusilSMS.1\t" + path + "\n");
    // The file must be readable by other accounts, not only by the one that registered.
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::others_read, fs::perms::others_read);
    // Registering again replaces the lines; no temporary file stays behind.
    ASSERT_EQ(register_(), S_OK);
    EXPECT_EQ(Read(), "Corvane.DrusilSMS\t" + path + "\nCorvane.DrusilSMS.1\t" + path + "\n");
    EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(Registration, OtherComponentsLinesStay) {
    // The second line is an older entry in lower case. It has to be replaced by the new path, not
    // kept beside it, while the foreign line keeps its place.
    Write("Other.Thing\t/opt/x/libOther.so\ncorvane.drusilsms\t/old/libCorvane.so\n");
    ASSERT_EQ(register_(), S_OK);
    const std::string path = library_.string();
    EXPECT_EQ(Read(), "Other.Thing\t/opt/x/libOther.so\nCorvane.DrusilSMS\t" + path +
                          "\nCorvane.DrusilSMS.1\t" + path + "\n");
    ASSERT_EQ(unregister_(), S_OK);
    EXPECT_EQ(Read(), "Other.Thing\t/opt/x/libOther.so\n");
}

TEST_F(Registration, UnregisterRemovesAFileLeftEmpty) {
    ASSERT_EQ(register_(), S_OK);
    ASSERT_EQ(unregister_(), S_OK);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(unregister_(), S_OK);  // nothing registered: nothing to do
}

TEST_F(Registration, UnwritableFolderFailsAndLeavesTheFile) {
    // Root is not bound by permission bits, so the write would succeed and the test would prove
    // nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    Write("Other.Thing\t/x\n");
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    // EXPECT rather than ASSERT, so that a failure still reaches the next line; without the write
    // permission TearDown could not empty the folder.
    EXPECT_EQ(register_(), SELFREG_E_CLASS);
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Read(), "Other.Thing\t/x\n");
}

TEST_F(Registration, FileThatCannotBeReplacedFailsTheRegistration) {
    // A directory holding a file takes the place of the registration file: it can neither be
    // replaced by a file nor removed as an empty one, so both calls must fail and leave it whole.
    fs::create_directory(File());
    std::ofstream(File() / "kept") << "x";
    EXPECT_EQ(register_(), SELFREG_E_CLASS);
    EXPECT_EQ(unregister_(), SELFREG_E_CLASS);
    EXPECT_TRUE(fs::exists(File() / "kept"));
    EXPECT_EQ(FilesInFolder(), 2u);  // the library and the folder: no temporary file
}

}  // namespace
