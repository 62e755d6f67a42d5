-- The rankings' sums of a file upgraded to them (0760 makes the tables
-- empty), filled from its lines once, in their final shape (0761): the lines
-- read once for all three tables, in slip order through the rankings'
-- narrow indexes (0700, 0701), which hold every column read, and each table
-- written in the order of its key, so every row goes in at the end of its
-- index (排行月計填入, data/排行月計填入.h). The figures are those of the
-- views *_重算, to the last bit (whole ten-thousandths). A table the
-- triggers already keep (not empty) is left as it is, and so is a file
-- without sales. The fill counts the rows it reads and writes for the
-- upgrade window.
SELECT 排行月計填入(NOT EXISTS (SELECT 1 FROM 銷貨排行月計_產品),
                    NOT EXISTS (SELECT 1 FROM 銷貨排行年計_產品),
                    NOT EXISTS (SELECT 1 FROM 銷貨排行月計_客戶業務));
