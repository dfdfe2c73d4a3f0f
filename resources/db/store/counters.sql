-- sampletype_en has used key 4 once; its next row gets 5.
UPDATE sqlite_sequence SET seq = 4 WHERE name = 'sampletype_en';
