#pragma once
// The navigation cursor of a record form: a snapshot of the keys of the
// form's table in key order (taken when the form loads its codes), with the
// moves of the toolbar's first / previous / next / last buttons. A record
// that another workstation adds or deletes after the snapshot is met by the
// form's display and save, not here.

#include <QString>
#include <QStringList>

enum class 移動方向 { 第一筆, 上一筆, 下一筆, 最末筆 };
enum class 移動結果 { 已移動, 已在第一筆, 已在最後一筆, 無資料 };

class 記錄游標 {
  public:
    // Takes a new snapshot and stands on its last key (the highest), as the
    // forms expect after loading their codes.
    void 載入(const QStringList& 鍵);
    // Drops the snapshot (the form unloads or the load failed).
    void 釋放();

    bool 已載入() const { return 已載入_; }
    int 筆數() const { return 鍵_.size(); }
    bool 空的() const { return 鍵_.isEmpty(); }
    // 1 for the first key; 0 when there is none.
    int 位置() const { return 鍵_.isEmpty() ? 0 : 位置_ + 1; }
    QString 目前() const;
    QString 最末鍵() const { return 鍵_.isEmpty() ? QString() : 鍵_.last(); }
    const QStringList& 全部鍵() const { return 鍵_; }

    // Previous on the first key and next on the last key stay where they are
    // and say so; first and last always land on a key when there is one.
    移動結果 移動(移動方向 方向);
    // Stands on the key (searched from the first one); false, and the
    // position unchanged, when the snapshot does not hold it.
    bool 定位(const QString& 鍵);
    // A move from a key that the snapshot may no longer hold (deleted or
    // renamed elsewhere): previous stands on the nearest key before it, next
    // on the nearest after it (text order); first and last as 移動.
    移動結果 移動自(const QString& 鍵, 移動方向 方向);

  private:
    QStringList 鍵_;
    int 位置_ = 0;
    bool 已載入_ = false;
};
