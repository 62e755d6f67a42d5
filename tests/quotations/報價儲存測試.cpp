// The quotation save, delete, deal flag, numbering, moves and totals.

#include "報價測試資料.h"

namespace {

// An empty 預期 means that the save must refuse because the month's numbers are used up.
struct 編號案例 {
    const char* 名稱;
    QStringList 已有;  // numbers stored before
    QString 日期, 輸入單號, 預期;
};

class 報價編號測試 : public 報價測試, public ::testing::WithParamInterface<編號案例> {};

TEST_P(報價編號測試, 新報價單號) {
    const auto& c = GetParam();
    for (const QString& n : c.已有)
        cn.執行("INSERT INTO 報價作業 (報價單號, 報價日期, 客戶代號) VALUES (?, '1140301', 'C1')",
                {n});
    auto h = 表頭();
    h.報價日期 = c.日期;
    h.報價單號 = c.輸入單號;
    // Saved without lines, so a quotation needs none to be stored and numbered.
    const auto r = 存新單(h, {});
    if (c.預期.isEmpty()) {
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 報價資料::用完訊息);
        EXPECT_EQ(r.標題, "儲存錯誤");
        return;
    }
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, c.預期);
    // A six-digit date is stored with its leading zero: 991231 becomes 0991231.
    EXPECT_EQ(值("SELECT 報價日期 FROM 報價作業 WHERE 報價單號 = ?", {c.預期}),
              c.日期.size() == 6 ? "0" + c.日期 : c.日期);
}

// The new number is year and month of the quotation's date plus the highest four-digit serial of
// that month, plus one. 11403001A and 11403A-01 share the prefix but do not end in a plain serial,
// so they are skipped and do not break the count. 991231 is padded first and so gives 09912 and
// 0001. A typed number is taken as it is.
INSTANTIATE_TEST_SUITE_P(
    表, 報價編號測試,
    ::testing::Values(編號案例{"空月份", {}, "1140315", "", "114030001"},
                      編號案例{"下一號", {"114030012", "114020099"}, "1140315", "", "114030013"},
                      編號案例{"尾碼非數字不算", {"11403001A"}, "1140315", "", "114030001"},
                      編號案例{"手打號碼旁接續", {"114030012", "11403A-01"}, "1140315", "", "114030013"},
                      編號案例{"自訂單號", {"114030012"}, "1140315", "X1", "X1"},
                      編號案例{"較早月份", {"114030012"}, "1140215", "", "114020001"},
                      編號案例{"六碼日期補零", {}, "991231", "", "099120001"},
                      編號案例{"用完", {"114039999"}, "1140315", "", ""}));

TEST_F(報價測試, 新增寫入表頭明細與記錄並以業務代號取名稱) {
    auto h = 表頭();
    // A stale name beside a valid code: the name is looked up by the code, so the old one must not
    // be stored.
    h.業務員名稱 = "舊名字";
    const auto r = 存新單(h, {列("1", "P", 2.5, 100), 列("1.5", "Q", 1, 7)});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    const auto 單 = 讀(r.單號);
    EXPECT_EQ(單.客戶簡稱, "甲公司");
    EXPECT_EQ(單.表頭.業務員名稱, "林業務");
    // These two lines cannot add up to 1050, so the save keeps the total of the header it was
    // handed and does not sum the lines.
    EXPECT_EQ(單.表頭.總計, 1050);
    ASSERT_EQ(單.明細.size(), 2);
    EXPECT_EQ(單.明細[0].數量, "2.5");
    EXPECT_EQ(單.明細[1].序, "1.5");
    // Serial, person and time joined into one value; a new quotation starts its log at 1.
    EXPECT_EQ(
        值("SELECT 序 || '/' || 人員 || '/' || 時間 FROM 記錄_報價 WHERE 報價單號 = ?", {r.單號}),
        "1/王小明/1140520-09:05:07");
}

// 改 spoils one thing in an otherwise valid header. 焦點 is the name of the box the form should go
// to, empty where no box is at fault.
struct 檢查案例 {
    const char* 名稱;
    報價儲存種類 種類;
    std::function<void(報價表頭&)> 改;
    QString 訊息, 焦點, 標題;
};

class 報價檢查測試 : public 報價測試, public ::testing::WithParamInterface<檢查案例> {};

TEST_P(報價檢查測試, 拒絕且不寫入) {
    const auto& c = GetParam();
    const auto 原 = 存新單(表頭(), {列("1", "P", 1, 1)});
    ASSERT_TRUE(原.成功);
    const QString 前 = 報價資料::影像(cn, 原.單號);
    auto h = 表頭();
    // The new-quotation rows carry a number that is already stored too, so their messages also
    // show that the field checks come before the check for a duplicate.
    h.報價單號 = 原.單號;
    c.改(h);
    // No lines are handed in, so a modification that slipped through would lose the stored line
    // and change the image compared below.
    const auto r = c.種類 == 報價儲存種類::修改 ? 存修改(原.單號, h, {}) : 存新單(h, {});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, c.訊息);
    EXPECT_EQ(r.焦點, c.焦點);
    EXPECT_EQ(r.標題, c.標題);
    EXPECT_EQ(報價資料::影像(cn, 原.單號), 前);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 報價作業"), 1);
}

// The first row sets the flag only in the header handed in, and that alone locks the quotation. An
// unknown customer gets the same message as a blank one, whereas an unknown salesperson has its
// own. 1140230 has the right length but is no calendar day.
INSTANTIATE_TEST_SUITE_P(
    表, 報價檢查測試,
    ::testing::Values(
        檢查案例{"成交不可修改", 報價儲存種類::修改, [](報價表頭& h) { h.成交 = "Y"; },
                 "此筆報價單已成交故不可修改!", "", "警告"},
        檢查案例{"修改單號空白", 報價儲存種類::修改, [](報價表頭& h) { h.報價單號 = " "; },
                 "「報價單號」欄位不可為空白!", "txt報價單號", "錯誤"},
        檢查案例{"客戶不存在", 報價儲存種類::新增, [](報價表頭& h) { h.客戶代號 = "C9"; },
                 "「客戶」、「報價日期」欄位不可為空白!", "txt報價單號", "錯誤"},
        檢查案例{"日期空白", 報價儲存種類::新增, [](報價表頭& h) { h.報價日期 = ""; },
                 "「客戶」、「報價日期」欄位不可為空白!", "txt報價單號", "錯誤"},
        檢查案例{"日期錯誤", 報價儲存種類::新增, [](報價表頭& h) { h.報價日期 = "1140230"; },
                 "「報價日期」日期輸入錯誤!", "txt報價日期", "錯誤"},
        檢查案例{"業務員不存在", 報價儲存種類::新增, [](報價表頭& h) { h.業務員代號 = "S9"; },
                 "「業務員」資料不存在!", "txt業務代號", "錯誤"}));

TEST_F(報價測試, 改單號帶動所有連結且記錄加一) {
    const auto r = 存新單(表頭(), {列("1", "P", 1, 1)});
    ASSERT_TRUE(r.成功);
    cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 報價單號) VALUES ('S001', ?)", {r.單號});
    cn.執行("INSERT INTO 進貨資料 (進貨單號, 報價單號) VALUES ('P001', ?)", {r.單號});
    auto h = 表頭();
    h.報價單號 = "114039000";
    const auto 改 = 存修改(r.單號, h, {列("1", "Q", 3, 2)}, 報價資料::影像(cn, r.單號));
    ASSERT_TRUE(改.成功) << 改.訊息.toStdString();
    // Nothing may be left under the old number, neither in the quotation's own tables nor in the
    // slips that point to it.
    for (const char* 表 : {"報價作業", "報價明細", "記錄_報價", "銷貨資料", "進貨資料"})
        EXPECT_EQ(筆數(cn, QString("SELECT count(*) FROM %1 WHERE 報價單號 = ?").arg(表), {r.單號}),
                  0)
            << 表;
    EXPECT_EQ(值("SELECT 報價單號 FROM 銷貨資料"), "114039000");
    EXPECT_EQ(值("SELECT 報價單號 FROM 進貨資料"), "114039000");
    // The entry from the creation moves along to the new number, and the change itself adds serial
    // 2.
    EXPECT_EQ(值("SELECT group_concat(序) FROM 記錄_報價 WHERE 報價單號 = '114039000'"), "1,2");
    EXPECT_EQ(讀("114039000").明細[0].代號, "Q");
}

TEST_F(報價測試, 改成別張的單號重複兩張都不動) {
    const auto a = 存新單(表頭(), {列("1", "P", 1, 1)});
    const auto b = 存新單(表頭(), {列("1", "Q", 2, 2)});
    ASSERT_TRUE(a.成功 && b.成功);
    cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 報價單號) VALUES ('S001', ?)", {a.單號});
    const QString 影a = 報價資料::影像(cn, a.單號), 影b = 報價資料::影像(cn, b.單號);
    auto h = 表頭();
    h.報價單號 = b.單號;
    // Each try passes the same image. Had an earlier one left anything behind, the next would be
    // refused as changed elsewhere and not as a duplicate.
    for (int 次 = 0; 次 < 3; ++次) {
        // The third time with blanks around the other's number: the same number.
        if (次 == 2) h.報價單號 = " " + b.單號 + " ";
        const auto r = 存修改(a.單號, h, {列("1", "Z", 9, 9)}, 影a);
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, "報價單號或序號重複!");
        EXPECT_EQ(r.標題, "更新錯誤");
    }
    // A new quotation handed a stored one's number with blanks.
    h.報價單號 = a.單號 + " ";
    const auto 新 = 存新單(h, {列("1", "Z", 9, 9)});
    EXPECT_FALSE(新.成功);
    EXPECT_EQ(新.訊息, "報價單號或序號重複!");
    EXPECT_EQ(報價資料::影像(cn, a.單號), 影a);
    EXPECT_EQ(報價資料::影像(cn, b.單號), 影b);
    EXPECT_EQ(值("SELECT 報價單號 FROM 銷貨資料"), a.單號);
}

TEST_F(報價測試, 兩列同序號不寫入) {
    // "1" and "1.0" are the same serial by value. The header must not stay behind either, so the
    // counts below cover the whole save.
    const auto r = 存新單(表頭(), {列("1", "P", 1, 1), 列("1.0", "Q", 1, 1)});
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, "報價單號或序號重複!");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 報價作業"), 0);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 記錄_報價"), 0);
}

TEST_F(報價測試, 別處轉單後儲存被拒不失連結) {
    const auto r = 存新單(表頭(), {列("1", "P", 1, 1)});
    const QString 影 = 報價資料::影像(cn, r.單號);
    // Changed after the image was taken, the way another workstation would do it.
    cn.執行("UPDATE 報價作業 SET 進貨單號 = 'P9' WHERE 報價單號 = ?", {r.單號});
    auto h = 表頭();
    h.報價單號 = r.單號;
    const auto 改 = 存修改(r.單號, h, {}, 影);
    EXPECT_FALSE(改.成功);
    EXPECT_EQ(改.訊息, 報價資料::異動訊息);
    EXPECT_EQ(值("SELECT 進貨單號 FROM 報價作業"), "P9");
    // A deal stored elsewhere refuses as the deal lock does, image or not.
    cn.執行("UPDATE 報價作業 SET 成交 = 'Y'");
    // Without an image there is nothing to compare, so only the stored flag can refuse here; the
    // header handed in does not carry it.
    EXPECT_EQ(存修改(r.單號, h, {}).訊息, 報價資料::成交不可修改);
}

TEST_F(報價測試, 複製N無連結序號重排記錄從一並重取建議單號) {
    const auto r = 存新單(表頭(), {列("1", "P", 1, 1), 列("1.5", "Q", 1, 1), 列("4", "A", 1, 1)});
    cn.執行("UPDATE 報價作業 SET 成交 = 'Y', 銷貨單號 = 'S1', 進貨單號 = 'P1'");
    // Another workstation took the proposed number meanwhile.
    cn.執行("INSERT INTO 報價作業 (報價單號, 客戶代號) VALUES ('114050001', 'C1')");
    報價儲存要求 q;
    q.種類 = 報價儲存種類::複製;
    // The proposal equals the number in the header, which marks that number as not typed by the
    // user. As it has been taken meanwhile, the save may move on to 114050002.
    q.建議單號 = "114050001";
    q.表頭 = 表頭();
    q.表頭.成交 = "Y";
    q.表頭.銷貨單號 = "S1";
    q.表頭.報價單號 = "114050001";
    q.表頭.報價日期 = "1140520";
    q.明細 = {列("1", "P", 1, 1), 列("1.5", "Q", 1, 1), 列("4", "A", 1, 1)};
    const auto c = 報價資料::儲存(環境, q, "更新錯誤");
    ASSERT_TRUE(c.成功) << c.訊息.toStdString();
    EXPECT_EQ(c.單號, "114050002");
    const auto 單 = 讀(c.單號);
    EXPECT_EQ(單.表頭.成交, "N");
    EXPECT_EQ(值("SELECT coalesce(銷貨單號, 'null') || coalesce(進貨單號, 'null') FROM 報價作業 "
                 "WHERE 報價單號 = ?",
                 {c.單號}),
              "nullnull");
    // The serials 1, 1.5 and 4 close up to 1, 2, 3 in their old order.
    EXPECT_EQ(值("SELECT group_concat(序) FROM 報價明細 WHERE 報價單號 = ?", {c.單號}), "1,2,3");
    EXPECT_EQ(值("SELECT group_concat(序) FROM 記錄_報價 WHERE 報價單號 = ?", {c.單號}), "1");
    // A typed number is kept.
    q.表頭.報價單號 = "T1";
    // T1 differs from the proposal and so counts as typed. The copy leaves the flag of the source
    // alone, as the next check shows.
    EXPECT_EQ(報價資料::儲存(環境, q, "更新錯誤").單號, "T1");
    EXPECT_EQ(值("SELECT 成交 FROM 報價作業 WHERE 報價單號 = ?", {r.單號}), "Y");
}

TEST_F(報價測試, 刪除六個動作同一交易) {
    const auto r = 存新單(表頭(), {列("1", "P", 1, 1)});
    cn.執行("INSERT INTO 報價單 (報價單號, 序, 工作階段) VALUES (?, 1, 'W1')", {r.單號});
    cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 報價單號, 備註) VALUES ('S001', ?, '留')", {r.單號});
    cn.執行("INSERT INTO 進貨資料 (進貨單號, 報價單號) VALUES ('P001', ?)", {r.單號});
    const auto d = 報價資料::刪除(環境, r.單號, 報價資料::影像(cn, r.單號));
    ASSERT_TRUE(d.成功) << d.訊息.toStdString();
    for (const char* 表 : {"報價作業", "報價明細", "報價單", "記錄_報價"})
        EXPECT_EQ(筆數(cn, QString("SELECT count(*) FROM %1").arg(表)), 0) << 表;
    // The slips outlive the quotation: only the link is cleared and the remark stays. The link is
    // an empty text and not NULL, since joining a NULL would have made the whole value NULL.
    EXPECT_EQ(值("SELECT 報價單號 || '/' || 備註 FROM 銷貨資料"), "/留");
    EXPECT_EQ(值("SELECT 報價單號 FROM 進貨資料"), "");
}

TEST_F(報價測試, 刪除被拒時不動) {
    const auto r = 存新單(表頭(), {列("1", "P", 1, 1)});
    const QString 影 = 報價資料::影像(cn, r.單號);
    cn.執行("UPDATE 報價作業 SET 銷貨單號 = 'S9'");
    auto d = 報價資料::刪除(環境, r.單號, 影);
    EXPECT_EQ(d.訊息, 報價資料::異動訊息);
    EXPECT_EQ(d.標題, "刪除錯誤");
    cn.執行("UPDATE 報價作業 SET 成交 = 'Y'");
    // A fresh image this time, so the refusal can only come from the deal flag.
    d = 報價資料::刪除(環境, r.單號, 報價資料::影像(cn, r.單號));
    EXPECT_EQ(d.訊息, 報價資料::成交不可刪除);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 報價明細"), 1);
}

TEST(報價刪除檢查, 權限與成交) {
    const QString 禁 = "您的權限不可以刪除！";
    // A 1 in the eighth place of the rights string forbids deleting, unless the first argument is
    // true. The seven-digit string has no eighth place and so forbids nothing. The deal flag is
    // compared without its blanks.
    EXPECT_EQ(報價資料::刪除檢查(false, "00000001", "N"), 禁);
    EXPECT_EQ(報價資料::刪除檢查(true, "00000001", "N"), "");
    EXPECT_EQ(報價資料::刪除檢查(false, "0000001", "N"), "");
    EXPECT_EQ(報價資料::刪除檢查(true, "", " Y "), 報價資料::成交不可刪除);
    EXPECT_EQ(報價資料::刪除檢查(false, "00000001", "Y"), 禁);  // rights first
}

TEST_F(報價測試, 成交按鈕) {
    const auto r = 存新單(表頭(), {});
    QString 成交;
    auto d = 報價資料::設定成交(環境, r.單號, 報價資料::影像(cn, r.單號), true, &成交);
    EXPECT_TRUE(d.成功);
    EXPECT_EQ(成交, "Y");
    cn.執行("UPDATE 報價作業 SET 進貨單號 = 'P1'");
    // A quotation already turned into a slip keeps its deal. Even when refused, the call hands
    // back the stored flag, so the caller can show Y again.
    d = 報價資料::設定成交(環境, r.單號, {}, false, &成交);
    EXPECT_EQ(d.訊息, 報價資料::已轉單訊息);
    EXPECT_EQ(成交, "Y");
    // The variable held Y from the call before; for a missing quotation it is emptied.
    d = 報價資料::設定成交(環境, "NONE", {}, true, &成交);
    EXPECT_FALSE(d.成功);
    EXPECT_EQ(d.訊息, "此筆報價單已不存在, 無法設定成交!");
    EXPECT_EQ(成交, "");
}

TEST_F(報價測試, 移動依單號且目前單號不存在時落在最近一張) {
    for (const char* n : {"114030001", "114030003", "114040001"})
        cn.執行("INSERT INTO 報價作業 (報價單號, 客戶代號) VALUES (?, 'C1')", {QString(n)});
    QString 單號 = "114030002";  // deleted elsewhere
    EXPECT_EQ(報價資料::移動(cn, "下一筆", &單號), 0);
    EXPECT_EQ(單號, "114030003");
    單號 = "114030002";
    EXPECT_EQ(報價資料::移動(cn, "上一筆", &單號), 0);
    EXPECT_EQ(單號, "114030001");
    // At the first quotation the result is 1 and the number stays as it was; 0 means that it
    // moved.
    EXPECT_EQ(報價資料::移動(cn, "上一筆", &單號), 1);
    EXPECT_EQ(單號, "114030001");
    EXPECT_EQ(報價資料::移動(cn, "最末筆", &單號), 0);
    EXPECT_EQ(單號, "114040001");
    EXPECT_EQ(報價資料::最新單號(cn), "114040001");
}

struct 合計案例 {
    const char* 名稱;
    QString 稅率別;
    QVector<double> 金額;
    bool 有效;
    double 合計, 稅額, 總計;
};

class 報價合計測試 : public ::testing::TestWithParam<合計案例> {};

TEST_P(報價合計測試, 依稅別) {
    const auto& c = GetParam();
    // Quantity 1, price 0 and a cost of 2 on each line, so the total cost is twice the number of
    // lines.
    QVector<報價明細列> 明細;
    for (double a : c.金額)
        明細.append({"1", "P", "", "", "1", "", "0", QString::number(a), "2", "", "", ""});
    // With false the amounts are taken as given. Recomputed from the price of 0 they would all
    // vanish.
    const auto r = 報價資料::重算合計(明細, c.稅率別, 5, false);
    EXPECT_EQ(r.有效, c.有效);
    if (!c.有效) return;
    EXPECT_EQ(r.合計, c.合計);
    EXPECT_EQ(r.稅額, c.稅額);
    EXPECT_EQ(r.總計, c.總計);
    EXPECT_EQ(r.成本, 2 * c.金額.size());
}

// With 外稅 the tax goes on top: 5% of 30 is 1.5, rounded to 2, which makes 32. With 內稅 the amounts
// already hold it: 50 and 2 make 52, of which 52 / 1.05 = 49.52 rounds to 50 and leaves 2 as tax.
// A blank kind of tax gives no valid result, so the caller has nothing to take over.
INSTANTIATE_TEST_SUITE_P(表, 報價合計測試,
                         ::testing::Values(合計案例{"外稅", "外稅", {1000}, true, 1000, 50, 1050},
                                           合計案例{"外稅四捨五入", "外稅", {30}, true, 30, 2, 32},
                                           合計案例{"內稅52", "內稅", {50, 2}, true, 50, 2, 52},
                                           合計案例{"內稅105", "內稅", {105}, true, 100, 5, 105},
                                           合計案例{"零稅", "零稅", {300, 50}, true, 350, 0, 350},
                                           合計案例{"空白稅別不動", "", {10}, false, 0, 0, 0}));

TEST(報價金額, 重算金額與成交單價) {
    // The amount of 999 is wrong on purpose: with true it must give way to 2.5 × 3.
    QVector<報價明細列> 明細{{"1", "P", "", "", "2.5", "", "3", "999", "1.3", "", "", ""}};
    報價資料::重算合計(明細, "外稅", 5, true);
    EXPECT_EQ(明細[0].金額, "8");  // 7.5 rounded away from zero
    EXPECT_EQ(明細[0].成本, "3");  // 3.25
    QString 單價, 總價;
    // The unit price is rounded to 333.33 but the total stays 1000 and is not multiplied back to
    // 999.99. A zero quantity or a zero total is refused.
    ASSERT_TRUE(報價資料::計算成交單價(1000, 3, &單價, &總價));
    EXPECT_EQ(單價, "333.33");
    EXPECT_EQ(總價, "1000");
    EXPECT_FALSE(報價資料::計算成交單價(1000, 0, &單價, &總價));
    EXPECT_FALSE(報價資料::計算成交單價(0, 3, &單價, &總價));
}

TEST(報價請款年月, 結帳日) {
    // The closing day itself still belongs to its month, and the day after goes to the next; past
    // December the year moves on as well, from 114 to 115. A blank or 0 closing day leaves the
    // month of the date.
    EXPECT_EQ(報價資料::請款年月("25", "1140526"), "11406");
    EXPECT_EQ(報價資料::請款年月("25", "1140525"), "11405");
    EXPECT_EQ(報價資料::請款年月("25", "1141226"), "11501");
    EXPECT_EQ(報價資料::請款年月("", "1141226"), "11412");
    EXPECT_EQ(報價資料::請款年月("0", "1140531"), "11405");
}

}  // namespace

namespace {

struct 速查案例 {
    const char* 名稱;
    QString 單號, 客戶, 預期;
};

class 報價速查測試 : public 報價測試, public ::testing::WithParamInterface<速查案例> {};

TEST_P(報價速查測試, 找到的報價單) {
    const auto& c = GetParam();
    // The dates and the numbers run against each other for C1, and GONE is a customer without a
    // master record.
    cn.執行(
        "INSERT INTO 報價作業 (報價單號, 報價日期, 客戶代號) VALUES "
        "('114030001', '1140301', 'C1'), ('114020009', '1140310', 'C1'), "
        "('114030002', '1140310', 'C1'), ('114030003', '1140320', 'C2'), "
        "('114030004', '1140325', 'GONE')");
    EXPECT_EQ(報價資料::速查(cn, c.單號, c.客戶), c.預期);
}

// A customer is matched by short name or by code, and the latest date wins, then the higher
// number. A number alone finds its quotation even when the customer is gone, but naming that
// customer finds nothing. The % is plain text, and two empty fields find nothing rather than the
// newest of all.
INSTANTIATE_TEST_SUITE_P(
    表, 報價速查測試,
    ::testing::Values(速查案例{"簡稱取最新", "", "甲公司", "114030002"},
                      速查案例{"代號取最新", "", "C2", "114030003"},
                      速查案例{"單號不管客戶", "114030004", "", "114030004"},
                      速查案例{"單號與客戶不符", "114030003", "甲公司", ""},
                      速查案例{"單號與客戶相符", "114020009", "C1", "114020009"},
                      速查案例{"客戶已不存在", "114030004", "GONE", ""},
                      速查案例{"萬用字元照字面", "", "甲%", ""},
                      速查案例{"兩者皆空", "", "", ""}));

}  // namespace

namespace {

// Money is stored to the places the books keep, once, as it is written: a
// conversion then carries no more places into a slip than the slip keeps.
TEST_F(報價測試, 金額以帳冊位數寫入) {
    // Four places are kept and trailing zeros dropped: 99.99895 becomes 99.9990, written 99.999,
    // where cutting off would give 99.9989. The total of 104.99895 is rounded the same way, so net
    // and tax still add up to it.
    auto h = 表頭(99.99895, 5);
    h.總計 = 104.99895;
    h.成交單價 = 1.234567;
    auto l = 列("1", "P", 1, 0);
    l.單價 = l.金額 = "99.99895";
    l.成本價格 = l.成本 = "0.123456";
    const auto r = 存新單(h, {l});
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(值("SELECT 合計 || '/' || 稅額 || '/' || 總計 || '/' || 成交單價 FROM 報價作業"),
              "99.999/5/104.999/1.2346");
    EXPECT_EQ(值("SELECT 單價 || '/' || 金額 || '/' || 成本價格 || '/' || 成本 FROM 報價明細"),
              "99.999/99.999/0.1235/0.1235");
}

}  // namespace
