#pragma once
// Creating a component by its ProgID, in place of late-bound COM creation.
// A component library registers itself in the file components.reg of the
// program folder (one line per ProgID: "ProgID<TAB>library path"); creating
// an object reads that file, loads the library with QLibrary, asks its class
// factory (DllGetClassObject) and returns the requested interface. The
// library stays loaded for the rest of the run.

#include <QString>
#include <memory>

#include "platform/components/元件介面.h"

namespace 元件 {

template <class I>
struct 釋放 {
    void operator()(I* p) const {
        if (p) p->Release();
    }
};

// An interface pointer that gives back its reference when it goes.
template <class I>
using 指標 = std::unique_ptr<I, 釋放<I>>;

// The path of the library registered for progId in the program folder's
// registration file; empty when it is not registered. A relative path counts
// from the program folder.
QString 註冊的程式庫(const QString& 程式資料夾, const QString& progId);

// Creates the object registered under progId and returns its interface iid
// with one reference; on failure nullptr, and *錯誤 (when given) holds the
// text to show under the title "錯誤".
void* 建立物件(const QString& 程式資料夾, const QString& progId, const char* iid, QString* 錯誤);

// The typed form: 元件::建立<corvane::IDrusilSMS>(資料夾, "Corvane.DrusilSMS", &錯誤).
template <class I>
指標<I> 建立(const QString& 程式資料夾, const QString& progId, QString* 錯誤 = nullptr) {
    return 指標<I>(static_cast<I*>(建立物件(程式資料夾, progId, I::kIID, 錯誤)));
}

}  // namespace 元件
