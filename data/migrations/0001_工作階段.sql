-- The session registry: one row per logged-in session (ID = computer name,
-- "\" and the environment's user name) and, per computer and OS account, the
-- user who last logged in there. USER and DATE are quoted: they are reserved
-- words of most server databases.
CREATE TABLE SYSUSER (
    ID VARCHAR(255) NOT NULL PRIMARY KEY,
    IDATE VARCHAR(7),
    ITIME VARCHAR(40),
    "USER" VARCHAR(50)
);
CREATE TABLE SYSLOAD (
    ID VARCHAR(255) NOT NULL,
    COMPUTER VARCHAR(255) NOT NULL,
    "USER" VARCHAR(50),
    "DATE" VARCHAR(20),
    PRIMARY KEY (ID, COMPUTER)
);
