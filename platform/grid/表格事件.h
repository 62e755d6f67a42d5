#pragma once
// An event of a grid: a list of handlers called in the order they were
// connected. A handler connected with a context object is dropped when that
// object goes away (connect it with the form as context). A handler may
// connect or disconnect handlers while the event runs; those changes take
// effect with the next firing.
//
//   fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { ... });

#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>

template <typename... 參數>
class 表格事件 {
  public:
    using 處理函式 = std::function<void(參數...)>;

    int 連接(處理函式 處理) { return 加入(nullptr, false, std::move(處理)); }
    int 連接(QObject* 情境, 處理函式 處理) { return 加入(情境, true, std::move(處理)); }
    void 中斷(int 識別碼) {
        項_.removeIf([識別碼](const 項& i) { return i.識別碼 == 識別碼; });
    }
    void 全部中斷() { 項_.clear(); }
    int 處理者數() const { return 項_.size(); }

    void 發出(參數... 值) {
        項_.removeIf([](const 項& i) { return i.有情境 && i.情境.isNull(); });
        const QVector<項> 這次 = 項_;
        for (const auto& i : 這次)
            if (!i.有情境 || !i.情境.isNull()) i.處理(值...);
    }

  private:
    struct 項 {
        int 識別碼;
        QPointer<QObject> 情境;
        bool 有情境;
        處理函式 處理;
    };

    int 加入(QObject* 情境, bool 有情境, 處理函式 處理) {
        const int id = 下一_++;
        項_.append({id, 情境, 有情境, std::move(處理)});
        return id;
    }

    QVector<項> 項_;
    int 下一_ = 1;
};
