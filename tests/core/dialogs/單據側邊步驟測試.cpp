// The slip forms' shared copy and quick-find steps, on a slip of the test's
// own: the proposal handed to the copy dialog and kept for the save, a used-up
// series, the number a kept proposal leaves to the save; the quick find's
// display, its query list on what was typed, its own "not found", and a
// database failure.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/frm複製資料.h"
#include "core/單據側邊步驟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/單據表單.h"
#include "slips/單據交易.h"
#include "對話測試工具.h"

namespace {

class 側邊單據 : public 單據表單 {
  public:
    QLineEdit* txt單號 = nullptr;
    QStringList 存入;  // the numbers the copies were saved with
    int 查詢次數 = 0;

    側邊單據() {
        單據名稱 = u("測試");
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號))}, u("fml明細"),
                 {{.標題 = "代號"}});
        宣告儲存({.呼叫 = [this](單據儲存種類, const QString&) -> 單據存檔 {
                      存入 << 複製單號(*this);
                      單據存檔 r;
                      r.成功 = true;
                      return r;
                  },
                  .儲存後 = [](const 單據存檔&) {}});
        查詢面板設定 s;
        s.條件選項 = {u("單號"), u("客戶"), u("日期")};
        s.條件方塊數 = 1;
        設定查詢面板(new 查詢面板(s));
    }
    void 開始查詢() override { ++查詢次數; }
};

class 單據側邊步驟 : public 對話測試 {
  protected:
    void SetUp() override {
        對話測試::SetUp();
        資料庫連線 cn(資料庫.連線字串());
        cn.執行(u("CREATE TABLE 測試單 (單號 TEXT PRIMARY KEY, 客戶 TEXT)"));
        cn.執行(u("INSERT INTO 測試單 VALUES ('A001', '甲'), ('A002', '乙')"));
    }
    // The copy dialog answered with 單號 (and today's date), or cancelled.
    static void 複製對話回答(const QString& 單號, bool 確定, QString* 看到提案 = nullptr) {
        於下個對話<frm複製資料>([=](frm複製資料& d) {
            if (看到提案) *看到提案 = d.txt單號->text();
            if (!確定) {
                d.scmd取消->click();
                return;
            }
            d.txt單號->setText(單號);
            d.txt日期->setText(u("1130507"));
            d.scmd複製->click();
        });
    }
    單據複製宣告 複製宣告(std::function<QString(資料庫連線&)> 提案) {
        return {.種類 = u("銷貨"), .錯誤標題 = u("取得單號錯誤"), .提案 = std::move(提案)};
    }
    static 單據速查宣告 速查宣告(側邊單據&, QStringList* 顯示) {
        return {.種類 = u("銷貨"),
                .找 = [](資料庫連線& cn, const QString& 單號, const QString& 客戶) {
                    return cn
                        .單值(u("SELECT 單號 FROM 測試單 WHERE 單號 = ? OR 客戶 = ? "
                                "ORDER BY 單號 DESC LIMIT 1"),
                              {單號, 客戶})
                        .toString();
                },
                .顯示 = [顯示](const QString& 單號) { *顯示 << 單號; }};
    }
};

TEST_F(單據側邊步驟, 複製提案交給對話且保留時由儲存重取) {
    側邊單據 f;
    QString 看到;
    複製對話回答(u("A003"), true, &看到);
    EXPECT_TRUE(複製單據(f, 複製宣告([](資料庫連線&) { return u("A003"); })));
    EXPECT_EQ(看到, u("A003"));
    EXPECT_EQ(交接區().g複製種類, u("銷貨"));
    EXPECT_EQ(f.複製提案單號, u("A003"));
    // The proposal kept: the save gets no number and draws one itself.
    ASSERT_EQ(f.存入.size(), 1);
    EXPECT_EQ(f.存入[0], QString());

    // A number typed over the proposal is the copy's.
    複製對話回答(u("B777"), true);
    EXPECT_TRUE(複製單據(f, 複製宣告([](資料庫連線&) { return u("A003"); })));
    ASSERT_EQ(f.存入.size(), 2);
    EXPECT_EQ(f.存入[1], u("B777"));

    // Cancelled: nothing saved.
    複製對話回答({}, false);
    EXPECT_FALSE(複製單據(f, 複製宣告([](資料庫連線&) { return u("A003"); })));
    EXPECT_EQ(f.存入.size(), 2);
}

TEST_F(單據側邊步驟, 流水號用完依宣告停止或不帶提案) {
    側邊單據 f;
    auto 用完 = [](資料庫連線&) -> QString { throw 單據失敗(u("單號已用完, 無法新增!")); };
    單據複製宣告 停 = 複製宣告(用完);
    停.用完標題 = u("訊息");
    停.用完停止 = true;
    EXPECT_FALSE(複製單據(f, 停));
    ASSERT_EQ(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後內容(), u("單號已用完, 無法新增!"));
    EXPECT_EQ(訊息.最後標題(), u("訊息"));
    EXPECT_TRUE(f.存入.isEmpty());

    // Going on: the dialog opens with no proposal, the typed number saved.
    QString 看到 = u("x");
    複製對話回答(u("C001"), true, &看到);
    EXPECT_TRUE(複製單據(f, 複製宣告(用完)));
    ASSERT_GE(訊息.紀錄().size(), 2);
    EXPECT_EQ(訊息.紀錄()[1].標題, u("取得單號錯誤"));
    EXPECT_EQ(訊息.最後內容(), u("資料複製完畢!"));
    EXPECT_EQ(看到, QString());
    EXPECT_EQ(f.存入, QStringList{u("C001")});
}

TEST_F(單據側邊步驟, 速查找到即顯示否則依輸入進入查詢) {
    側邊單據 f;
    QStringList 顯示;
    速查結果(f, 速查宣告(f, &顯示), u("A001"), {});
    EXPECT_EQ(顯示, QStringList{u("A001")});
    EXPECT_EQ(f.查詢次數, 0);

    // Nothing found: the list on the name (the last condition typed).
    速查結果(f, 速查宣告(f, &顯示), u("Z9"), u("丙"));
    EXPECT_EQ(f.目前模式(), 模式::查詢);
    EXPECT_EQ(f.查詢次數, 1);
    EXPECT_EQ(f.pic查詢明細表->選擇(), 1);
    EXPECT_EQ(f.pic查詢明細表->txt查詢內容[0]->text(), u("丙"));

    // The number first when the conditions say so.
    單據速查宣告 d = 速查宣告(f, &顯示);
    d.改查詢 = {{1, 1}, {0, 0}};
    速查結果(f, d, u("Z9"), u("丙"));
    EXPECT_EQ(f.pic查詢明細表->選擇(), 0);
    EXPECT_EQ(f.pic查詢明細表->txt查詢內容[0]->text(), u("Z9"));
    EXPECT_EQ(顯示.size(), 1);
}

TEST_F(單據側邊步驟, 速查找不到自行說明與資料庫錯誤) {
    側邊單據 f;
    QStringList 顯示, 找不到;
    單據速查宣告 d = 速查宣告(f, &顯示);
    d.找不到 = [&](const QString& 單號, const QString&) { 找不到 << 單號; };
    速查結果(f, d, u("Q1"), {});
    EXPECT_EQ(找不到, QStringList{u("Q1")});
    EXPECT_EQ(f.查詢次數, 0);

    // Nothing typed: nothing looked up.
    速查結果(f, d, {}, {});
    EXPECT_EQ(找不到.size(), 1);

    d.找 = [](資料庫連線& cn, const QString&, const QString&) {
        return cn.單值(u("SELECT x FROM 沒有這個表")).toString();
    };
    速查結果(f, d, u("A001"), {});
    ASSERT_GE(訊息.紀錄().size(), 1);
    EXPECT_EQ(訊息.最後標題(), u("速查錯誤"));
    EXPECT_TRUE(顯示.isEmpty());
}

TEST_F(單據側邊步驟, 速查對話後依交接值查找) {
    側邊單據 f;
    QStringList 顯示;
    單據速查宣告 d = 速查宣告(f, &顯示);
    d.開啟 = [] {
        EXPECT_EQ(交接區().g速查, u("銷貨"));
        EXPECT_TRUE(交接區().g傳回單號.isEmpty());
        交接區().g主檔代號 = u(" 乙 ");
    };
    交接區().g傳回單號 = u("舊值");
    速查單據(f, d);
    EXPECT_EQ(顯示, QStringList{u("A002")});
}

}  // namespace
