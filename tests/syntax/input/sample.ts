/// <reference types="node" />
import type { IncomingMessage } from 'node:http';
import { EventEmitter } from "node:events";

export type Json = string | number | boolean | null | Json[] | { [key: string]: Json };
type Handler<T = unknown> = (payload: T, meta?: { retries: number }) => Promise<void> | void;
type QueueEvent =
  | { type: 'added'; job: Job }
  | { type: 'failed'; job: Job; error: Error };
type Getter<K extends string> = `get${Capitalize<string & K>}`;
export type Keys<T> = {
  readonly [K in keyof T]-?: T[K] extends Function ? never : K;
}[keyof T];

export interface Job<P extends object = Record<string, Json>> extends Partial<Named> {
  id: string;
  readonly payload: P;
  attempts?: number;
  run(signal: AbortSignal): Promise<boolean>;
}

interface Named { name: string }

export enum Priority { Low = 1, Normal, High = 10 }
const enum Flags { None = 0, Urgent = 1 << 0, Batched = 1 << 1 }

declare global {
  interface Window { queueDebug?: boolean }
}

function isJob(value: unknown): value is Job {
  return typeof value === 'object' && value !== null && 'id' in value;
}

/** A small in-memory queue with typed events. */
export abstract class Queue<T extends Job> extends EventEmitter implements AsyncIterable<T> {
  private readonly items: T[] = [];
  protected limit: number;
  static #count = 0;
  public onError?: (error: Error, job: T) => void;

  constructor(limit = 100, private readonly label: string = 'queue') {
    super();
    this.limit = limit;
    Queue.#count++;
  }

  abstract prioritize(job: T): Priority;

  push(...jobs: T[]): number {
    for (const job of jobs) {
      if (this.items.length >= this.limit) throw new RangeError(`${this.label} is full`);
      this.items.push(job);
    }
    return this.items.length;
  }

  get size(): number { return this.items.length; }

  async *[Symbol.asyncIterator](): AsyncIterator<T> {
    while (this.items.length > 0) yield this.items.shift()!;
  }

  protected async drain<R>(map: (job: T) => R | Promise<R>, concurrency = 4): Promise<R[]> {
    const results: R[] = [];
    const ratio = this.items.length / concurrency;
    const batch = this.items.splice(0, Math.ceil(ratio)) as readonly T[];
    for (const job of batch) {
      const started = performance.now();
      results.push(await map(job));
      this.emit('done', job.id, (performance.now() - started) / 1000);
    }
    return results;
  }
}

@sealed
class MailQueue extends Queue<Job<{ to: string }>> {
  prioritize(job: Job<{ to: string }>): Priority {
    return job.payload.to.endsWith('@example.com') ? Priority.Low : Priority.High;
  }
}

function sealed<T extends new (...args: any[]) => object>(ctor: T): T {
  Object.seal(ctor);
  return ctor;
}

const handlers = new Map<string, Handler<Json>>();
const parse = <T,>(text: string): T => JSON.parse(text) as T;
const config = { retries: 3, backoff: [100, 1_000] } satisfies Record<string, Json>;
let pending: Array<Job> | undefined;
let done = 0;
let failed!: number;
const status = pending ? (done > 0 ? 'busy' : 'idle') : 'empty';
const legacy = <Job>{ id: 'x' };
export default new MailQueue(10);
