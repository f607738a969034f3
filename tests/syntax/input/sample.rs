//! A tiny key-value store with a write-ahead log.
//!
//! # Examples
//!
//! ```
//! let store = kv::Store::open("data.log")?;
//! ```

#![allow(dead_code)]
#![cfg_attr(docsrs, feature(doc_cfg))]

use std::collections::{BTreeMap, HashMap};
use std::fmt::{self, Display};
use std::io::{self, BufRead, Write as _};
use std::sync::{Arc, Mutex};

/// Largest value the store accepts, in bytes.
pub const MAX_VALUE_LEN: usize = 64 * 1024;
static MAGIC: [u8; 4] = *b"KVS1";
const MASK: u32 = 0xFFFF_0000;
const MODE: u32 = 0o644;
const FLAGS: u8 = 0b1010_0101;

/* Format of a record:
   /* nested comments are fine in Rust */
   TODO: checksum every record */
#[derive(Debug, Clone, PartialEq, Eq, Hash)]
pub enum Record<'a> {
    Put { key: &'a str, value: Vec<u8> },
    Delete(&'a str),
}

/// Errors of the store. See [`Store::open`] and [Record].
#[derive(Debug)]
#[non_exhaustive]
pub enum Error {
    Io(io::Error),
    TooLarge { len: usize, max: usize },
    Corrupt(String),
}

impl Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            Error::Io(e) => write!(f, "i/o error: {e}"),
            Error::TooLarge { len, max } => write!(f, "value of {len} bytes exceeds {max:>8}"),
            Error::Corrupt(line) => write!(f, "corrupt line {:?} ({{raw}})", line),
        }
    }
}

impl From<io::Error> for Error {
    fn from(e: io::Error) -> Self {
        Error::Io(e)
    }
}

pub struct Store<W: Write> {
    map: BTreeMap<String, Vec<u8>>,
    log: Arc<Mutex<W>>,
    ratio: f64,
}

impl<W: Write> Store<W> {
    pub fn new(log: W) -> Self {
        Self { map: BTreeMap::new(), log: Arc::new(Mutex::new(log)), ratio: 0.75 }
    }

    /// Stores `value` under `key`.
    ///
    /// # Errors
    /// Returns [`Error::TooLarge`] when the value is too long.
    pub fn put(&mut self, key: &str, value: &[u8]) -> Result<(), Error> {
        if value.len() > MAX_VALUE_LEN {
            return Err(Error::TooLarge { len: value.len(), max: MAX_VALUE_LEN });
        }
        let mut log = self.log.lock().expect("log poisoned");
        writeln!(log, "put\t{key}\t{}", hex(value))?;
        self.map.insert(key.to_owned(), value.to_vec());
        Ok(())
    }

    pub fn get<'k>(&'k self, key: &str) -> Option<&'k [u8]> {
        self.map.get(key).map(Vec::as_slice)
    }

    pub async fn flush(&self) -> io::Result<()> {
        let log = Arc::clone(&self.log);
        tokio::task::spawn_blocking(move || log.lock().unwrap().flush()).await.unwrap()
    }
}

fn hex(bytes: &[u8]) -> String {
    bytes.iter().map(|b| format!("{b:02x}")).collect::<Vec<_>>().join("")
}

macro_rules! record {
    ($key:expr => $value:expr) => {
        Record::Put { key: $key, value: $value.into() }
    };
}

unsafe fn raw_len(ptr: *const u8, len: usize) -> usize {
    let slice = std::slice::from_raw_parts(ptr, len);
    slice.len()
}

fn main() -> Result<(), Box<dyn std::error::Error>> {
    let mut store = Store::new(io::stdout());
    let tab = '\t';
    let quote = '\'';
    let crab = '🦀';
    let byte = b'A';
    let raw = r#"C:\data\"quoted" {not a placeholder}"#;
    let bytes = br"raw\bytes";
    let text = "line one\n\
                line two \u{1F980} \x41 \q";
    let r#type = 1_000_i64 + 2.5e-3_f64 as i64 + 1e10 as i64 + 7u8 as i64;
    let pair = (1, (2, 3));
    let nested = pair.1.0;
    'outer: for i in 0..10 {
        for j in (0..=i).rev() {
            if i * j > 20 {
                break 'outer;
            }
            continue;
        }
    }
    let total: u64 = (1..=100u64).filter(|n| n % 3 == 0).sum();
    store.put("answer", &42u32.to_le_bytes())?;
    let rec = record!("k" => vec![1u8, 2, 3]);
    assert_eq!(store.get("answer").map(<[u8]>::len), Some(4), "length of {}", "answer");
    if let Some(v) = store.get("missing") {
        println!("unexpected {v:?}"); // FIXME: should never happen
    } else {
        eprintln!("{tab}{quote}{crab}{byte}{raw}{bytes:?}{text}{}{nested}{total}{rec:?}", r#type);
    }
    Ok(())
}
