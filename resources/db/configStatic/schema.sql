-- Reference database: the multilingual vocabulary of data texts and the analyzer's panel names.
CREATE TABLE langs (
    id int PRIMARY KEY,
    Chinese varchar,
    English varchar,
    French varchar,
    Portuguese varchar,
    Russian varchar,
    Vietnamese varchar,
    Ukrainian varchar,
    Italian varchar,
    Turkish varchar,
    Spanish varchar,
    EnglishEx varchar
);
CREATE INDEX idx_Chinese ON langs (Chinese);
CREATE INDEX idx_English ON langs (English);
CREATE INDEX idx_Italian ON langs (Italian);

CREATE TABLE projectInfo (
    id int PRIMARY KEY,
    comment varchar,
    langId int
);
