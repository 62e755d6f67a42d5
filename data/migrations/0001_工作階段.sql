-- Logged-in sessions and the last user of each computer and account.
CREATE TABLE SYSUSER (
    ID TEXT NOT NULL PRIMARY KEY,
    USER TEXT,
    COMPUTER TEXT,
    IDATE TEXT,
    ITIME TEXT
);
CREATE TABLE SYSLOAD (
    ID TEXT NOT NULL,
    COMPUTER TEXT NOT NULL,
    USER TEXT,
    PRIMARY KEY (ID, COMPUTER)
);
