-- The network-mode store numbers its first test record 3072 and its first
-- device account 15.
INSERT INTO sqlite_sequence (name, seq) VALUES ('PanelChkResult', 3071);
INSERT INTO sqlite_sequence (name, seq) VALUES ('user', 14);
