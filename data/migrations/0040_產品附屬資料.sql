-- The product's satellite tables: the list prices by quantity band, the
-- assembly log and the cost roll-forward log, and the customers' last sale
-- prices (kept by the sales slip) that a product rename and delete touch.
-- Quantities, prices and costs are text, read through val().

-- A product's list prices by quantity band: both bounds inclusive, an empty
-- bound stored as "0"; read in the order val(數量1), val(數量2), 序.
CREATE TABLE 產品牌價 (
    數量1 TEXT,
    數量2 TEXT,
    售價 TEXT,
    備註 TEXT,
    產品代號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    PRIMARY KEY (產品代號, 序)
);

-- One row per assembly of a product from its components.
CREATE TABLE 產品組合明細 (
    產品代號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    人員 TEXT,
    時間 TEXT,
    數量 TEXT,
    PRIMARY KEY (產品代號, 序)
);

-- One row per cost roll-forward that changed a product's cost.
CREATE TABLE 產品成本結轉 (
    產品代號 TEXT NOT NULL,
    序 INTEGER NOT NULL,
    人員 TEXT,
    時間 TEXT,
    單價 TEXT,
    PRIMARY KEY (產品代號, 序)
);

-- The price a customer was last charged for a product (written by the sales
-- slip save as number text, read through val()).
CREATE TABLE 客戶產品成本價 (
    客戶代號 TEXT NOT NULL,
    產品代號 TEXT NOT NULL,
    成本價格 TEXT,
    PRIMARY KEY (客戶代號, 產品代號)
);
